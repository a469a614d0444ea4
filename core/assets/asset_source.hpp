#pragma once

#include <cstdint>

namespace vantrel::assets {

/// Where a group of runtime assets comes from.
enum class AssetSource : std::int32_t {
  None = 0,
  LocalAssetBundle = 1,
  Addressables = 2,
  S3AssetBundle = 3,
};

}  // namespace vantrel::assets
