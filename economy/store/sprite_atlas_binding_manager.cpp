/*
 * Matches sprite atlas requests with atlases that may arrive later. While enabled, it is the
 * engine's handler for such requests. A request it cannot answer yet leaves its callback in a map
 * keyed by tag, and the two Apply methods empty the matching entry through `Answer`. Disabling
 * removes only the handler, so callbacks already parked stay in the map and can still be answered.
 */
#include "economy/store/sprite_atlas_binding_manager.hpp"

#include "core/assets/i_asset_group.hpp"
#include "core/facades/remote_skins_utility.hpp"
#include "core/logging/log_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"

namespace yolkrise {

namespace {
constexpr const char* kAppliedLine = "-=-=-=-=-=-=-=-=-=->>> CALLBACK APPLIED FOR SPRITEATLAS: ";
}

void SpriteAtlasBindingManager::OnEnable() {
  engine::SpriteAtlasRequests::SetHandler(
      [this](const std::string& tag, engine::SpriteAtlasRequests::AtlasCallback callback) {
        HandleAtlasRequest(tag, std::move(callback));
      });
}

// The handler set in `OnEnable` captures a bare `this`, so it has to be taken away before this
// object goes.
void SpriteAtlasBindingManager::OnDisable() { engine::SpriteAtlasRequests::SetHandler({}); }

void SpriteAtlasBindingManager::HandleAtlasRequest(const std::string& tag,
                                                   engine::SpriteAtlasRequests::AtlasCallback callback) {
  using vantrel::runtime::LogUtility;
  LogUtility::Verbose("-=-=-=-=-=-=-=-=->>> REQUESTING SPRITE ATLAS FOR LATE BINDINGL: {0}", tag);
  // The marker may stand anywhere in the tag. This test comes first, so a tag that held both
  // markers would count as a remote skin's.
  if (tag.find(kRemoteSkinsMarker) != std::string::npos) {
    const std::shared_ptr<vantrel::assets::IAssetGroup> group = RemoteSkinsUtility::RemoteSkinListAsset();
    if (group && group->ValidateLoad()) {
      if (callback) callback(group->GetAsset<engine::SpriteAtlas>(tag));
      LogUtility::Verbose(std::string(kAppliedLine) + "{0}", tag);
      return;
    }
    // Parked under the full tag, which the arriving atlas's own `Tag()` must equal for `Answer` to
    // find it.
    m_pendingAtlasRequests[tag].push_back(std::move(callback));
    return;
  }
  if (tag.find(kLiveEventLevelThemeAtlas) != std::string::npos) {
    // The live event's own assets hand their atlas over when they have loaded.
    if (!LiveEventService::IsActive()) LogUtility::Verbose("-=-=-=-=-=->>>> ERROR! CURRENT LIVE EVENT IS NOT ACTIVE!");
    // Parked under the constant and not the requested tag, because the delivery looks there. A
    // request for "LiveEventLevelThemeSpriteAtlas_2" is therefore answered too, but is counted
    // under the constant.
    m_pendingAtlasRequests[kLiveEventLevelThemeAtlas].push_back(std::move(callback));
  }
  // Any other atlas is the engine's own business.
}

void SpriteAtlasBindingManager::ApplyRemoteSkinSpriteAtlases(
    const std::vector<std::shared_ptr<engine::SpriteAtlas>>& atlases) {
  for (const std::shared_ptr<engine::SpriteAtlas>& atlas : atlases)
    if (atlas) Answer(atlas->Tag(), atlas);
}

void SpriteAtlasBindingManager::ApplyRemoteLevelThemeSpriteAtlas(const std::shared_ptr<engine::SpriteAtlas>& atlas) {
  if (atlas) Answer(kLiveEventLevelThemeAtlas, atlas);
}

void SpriteAtlasBindingManager::Answer(const std::string& pendingTag, const std::shared_ptr<engine::SpriteAtlas>& atlas) {
  const auto it = m_pendingAtlasRequests.find(pendingTag);
  if (it == m_pendingAtlasRequests.end()) return;
  // Taken out first: a callback may ask again.
  std::vector<engine::SpriteAtlasRequests::AtlasCallback> callbacks = std::move(it->second);
  m_pendingAtlasRequests.erase(it);
  vantrel::runtime::LogUtility::Verbose(std::string(kAppliedLine) + "{0}", atlas->Tag());
  for (const auto& callback : callbacks)
    if (callback) callback(atlas);
}

std::size_t SpriteAtlasBindingManager::PendingRequestCount(const std::string& tag) const {
  const auto it = m_pendingAtlasRequests.find(tag);
  return it == m_pendingAtlasRequests.end() ? 0 : it->second.size();
}

}  // namespace yolkrise
