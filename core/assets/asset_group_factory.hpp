#pragma once

#include <memory>
#include <string>

#include "core/assets/asset_source.hpp"
#include "core/assets/i_asset_group.hpp"

namespace vantrel::assets {

/// Picks the asset group for a source.
class AssetGroupFactory {
 public:
  /// A new group, not yet loaded; none for `None` or an unknown source.
  static std::shared_ptr<IAssetGroup> GetAssets(AssetSource source, std::string name);
};

}  // namespace vantrel::assets
