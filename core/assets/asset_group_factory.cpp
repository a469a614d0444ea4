/*
 * Turns a source value into a new group that takes over the name. `None` leaves the switch and a
 * value outside the enum matches no case, so both reach the null return.
 */
#include "core/assets/asset_group_factory.hpp"

#include "core/assets/bundle_asset_group.hpp"
#include "core/assets/runtime_asset_group.hpp"

namespace vantrel::assets {

std::shared_ptr<IAssetGroup> AssetGroupFactory::GetAssets(AssetSource source, std::string name) {
  switch (source) {
    case AssetSource::LocalAssetBundle: return LocalBundleLoader::Create(std::move(name));
    case AssetSource::Addressables: return RuntimeAssetGroup::Create(std::move(name));
    case AssetSource::S3AssetBundle: return DownloadedBundleLoader::Create(std::move(name));
    case AssetSource::None: break;
  }
  return nullptr;
}

}  // namespace vantrel::assets
