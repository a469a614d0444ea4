/*
 * Reads one bundle from the folder chosen at construction, keeps it, and answers lookups by
 * scanning its assets in order. Lookups find nothing until a load has stored a bundle.
 */
#include "core/assets/bundle_asset_group.hpp"

namespace vantrel::assets {

void BundleAssetGroup::Load(LoadCallback callback) {
  // The captured shared pointer keeps the group alive until the load ends, so the group must
  // already be owned by one. The bundle is stored before the callback runs, which lets the
  // callback look up assets at once.
  auto stored = [self = shared_from_this(), callback = std::move(callback)](std::shared_ptr<engine::AssetBundle> bundle) {
    self->m_bundle = std::move(bundle);
    if (!callback) return;
    callback(self->m_bundle ? AssetLoadResult::Success()
                            : AssetLoadResult{false, AssetLoadErrorCode::RuntimeAssetsError, "Failed to load AssetBundle!"});
  };
  if (m_folder == Folder::StreamingAssets)
    AssetBundleLoader::LoadFromAssets(m_bundleName, std::move(stored));
  else
    AssetBundleLoader::LoadFromDownloads(m_bundleName, std::move(stored));
}

void BundleAssetGroup::Unload() {
  if (m_bundle) m_bundle->Unload();
}

engine::Asset BundleAssetGroup::FindAsset(std::string_view name, std::type_index type) {
  if (!m_bundle) return {};
  for (const engine::Asset& asset : m_bundle->Assets())
    if (asset.Name() == name && asset.Type() == type) return asset;
  return {};
}

std::optional<std::vector<engine::Asset>> BundleAssetGroup::FindAssetsOfType(std::type_index type) {
  // No bundle gives no list, whereas a bundle without a match gives an empty one.
  if (!m_bundle) return std::nullopt;
  std::vector<engine::Asset> found;
  for (const engine::Asset& asset : m_bundle->Assets())
    if (asset.Type() == type) found.push_back(asset);
  return found;
}

}  // namespace vantrel::assets
