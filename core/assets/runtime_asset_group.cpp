/*
 * Loads the assets of one key in a routine that checks locations, download size, network and disk
 * space before the load itself, and stops at the first step that fails. Each outcome passes
 * through `Finish`, which records it, and lookups are refused while the last recorded result is an
 * error. `Unload` releases the held assets and drops the list.
 */
#include "core/assets/runtime_asset_group.hpp"

#include <algorithm>
#include <map>

#include "core/facades/error_logger.hpp"
#include "core/features/global_context.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/disk_space.hpp"
#include "engine/platform/network_reachability.hpp"

namespace vantrel::assets {

std::shared_ptr<RuntimeAssetGroup> RuntimeAssetGroup::Create(std::string bundleName) {
  return std::shared_ptr<RuntimeAssetGroup>(new RuntimeAssetGroup(std::move(bundleName)));
}

std::int64_t RuntimeAssetGroup::RequiredSpaceKiB(std::int64_t downloadBytes) {
  // The size is rounded up with up to one KiB to spare: 1 byte gives 1 and 1024 bytes give 2. Zero
  // is kept for nothing to download, which the network check relies on.
  return downloadBytes <= 0 ? 0 : downloadBytes / 1024 + 1;
}

void RuntimeAssetGroup::Load(LoadCallback callback) {
  features::IContext* context = features::GlobalContext::Get();
  if (!context) {
    engine::Log::Error("Can't load the assets of '" + m_bundleName + "' because no global context is registered");
    return Finish({false, AssetLoadErrorCode::RuntimeAssetsError, "No global context to load on"}, callback);
  }
  context->StartRoutine(LoadRoutine(shared_from_this(), std::move(callback)));
}

engine::Routine RuntimeAssetGroup::LoadRoutine(std::shared_ptr<RuntimeAssetGroup> self, LoadCallback callback) {
  // The key is copied so that a `SetBundleName` during a wait can't make later steps ask for
  // another group.
  const std::string key = self->m_bundleName;
  auto locations = engine::Addressables::LoadResourceLocations(key);
  co_await locations;
  if (!locations.Succeeded() || locations.Result().empty()) {
    self->Finish({false, AssetLoadErrorCode::KeyException, locations.Error()}, callback);
    co_return;
  }
  auto size = engine::Addressables::GetDownloadSize(key);
  co_await size;
  if (!size.Succeeded()) {
    self->Finish({false, AssetLoadErrorCode::RuntimeAssetsError, size.Error()}, callback);
    co_return;
  }
  const std::int64_t required = RequiredSpaceKiB(size.Result());
  // Only a real download needs the network, so content with a download size of 0 still loads
  // offline.
  if (required != 0 && !engine::NetworkReachability::IsReachable()) {
    self->Finish({false, AssetLoadErrorCode::NetworkAvailabilityError, "Network not available"}, callback);
    co_return;
  }
  // Space that is just equal counts as full: 500 KiB required with 500 available is refused, with
  // 501 it goes on.
  if (required >= engine::DiskSpace::AvailableKiB(true)) {
    self->Finish({false, AssetLoadErrorCode::StorageFullError, "Storage full : Assets cannot be downloaded"},
                 callback);
    co_return;
  }
  auto loaded = engine::Addressables::LoadAssets(key);
  co_await loaded;
  // The list is stored before `Finish` calls back, so the callback can already fetch assets from
  // the group.
  self->m_loadedAssets = loaded.Result();
  self->Finish(loaded.Succeeded() ? AssetLoadResult::Success()
                                  : AssetLoadResult{false, AssetLoadErrorCode::RuntimeAssetsError, loaded.Error()},
               callback);
}

void RuntimeAssetGroup::Finish(AssetLoadResult result, const LoadCallback& callback) {
  // Recorded before the callback: after a retry that succeeds, a lookup made inside the callback
  // would otherwise still be refused for the earlier error.
  m_lastResult = result;
  if (callback) callback(result);
}

void RuntimeAssetGroup::Unload() {
  if (m_loadedAssets)
    for (const engine::Asset& asset : *m_loadedAssets) engine::Addressables::Release(asset);
  // With the list gone, a second call releases nothing twice.
  m_loadedAssets.reset();
}

bool RuntimeAssetGroup::CanHandOut() {
  // A failed load refuses silently. Only a missing list without a recorded error is logged, as
  // before the first load or after an `Unload`.
  if (m_lastResult && m_lastResult->ErrorCode != AssetLoadErrorCode::None) return false;
  if (!m_loadedAssets) {
    std::map<std::string, std::string> attributes{{"assetBundleName", m_bundleName}};
    analytics::ErrorLogger::LogError("Get Asset Failed : Asset list is null", &attributes);
    return false;
  }
  return true;
}

engine::Asset RuntimeAssetGroup::FindAsset(std::string_view name, std::type_index type) {
  if (!CanHandOut()) return {};
  const auto& assets = *m_loadedAssets;
  auto it = std::find_if(assets.begin(), assets.end(), [&](const engine::Asset& a) { return a.Name() == name; });
  if (it == assets.end()) {
    analytics::ErrorLogger::LogError("Get Asset Failed : Asset with name `" + std::string(name) +
                                     "` not found in Bundle `" + m_bundleName + "`");
    return {};
  }
  // The search went by name alone, so a missing name is logged above, while an asset of another
  // type gives an empty asset without a log entry.
  return it->Type() == type ? *it : engine::Asset();
}

std::optional<std::vector<engine::Asset>> RuntimeAssetGroup::FindAssetsOfType(std::type_index type) {
  if (!CanHandOut()) return std::nullopt;
  std::vector<engine::Asset> found;
  for (const engine::Asset& asset : *m_loadedAssets)
    if (asset && asset.Type() == type) found.push_back(asset);
  return found;
}

}  // namespace vantrel::assets
