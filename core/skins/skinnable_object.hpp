#pragma once

#include <string>

#include "engine/assets/asset_reference.hpp"

namespace vantrel::runtime {

/// A skin: its key and the addressable display object that shows it.
class SkinnableObject {
 public:
  virtual ~SkinnableObject() = default;

  std::string Key;
  engine::AssetReference DisplayAsset;
};

}  // namespace vantrel::runtime
