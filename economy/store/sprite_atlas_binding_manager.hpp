#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/singleton_behaviour.hpp"
#include "engine/render/sprite_atlas_requests.hpp"

namespace yolkrise {

/// Answers the engine's requests for sprite atlases that ship later: those of remote skins
/// (tags containing "remoteSkins") from the remote skin content, at once when it is loaded,
/// else when it arrives; the live-event level theme's when a live event's assets deliver it.
/// Every request of a tag still waiting is answered, in the order they came.
class SpriteAtlasBindingManager : public vantrel::runtime::SingletonBehaviour<SpriteAtlasBindingManager> {
  ENGINE_COMPONENT("SpriteAtlasBindingManager")
 public:
  static constexpr const char* kRemoteSkinsMarker = "remoteSkins";
  static constexpr const char* kLiveEventLevelThemeAtlas = "LiveEventLevelThemeSpriteAtlas";

  /// Answers the waiting requests of each atlas's tag, in list order; atlases nobody asked
  /// for are ignored.
  void ApplyRemoteSkinSpriteAtlases(const std::vector<std::shared_ptr<engine::SpriteAtlas>>& atlases);
  /// The same for the live event's level-theme atlas.
  void ApplyRemoteLevelThemeSpriteAtlas(const std::shared_ptr<engine::SpriteAtlas>& atlas);

  /// How many requests wait for the tag.
  std::size_t PendingRequestCount(const std::string& tag) const;

  template <class V>
  friend void Fields(V& v, SpriteAtlasBindingManager& c) {
    SingletonFields(v, c);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleAtlasRequest(const std::string& tag, engine::SpriteAtlasRequests::AtlasCallback callback);
  void Answer(const std::string& pendingTag, const std::shared_ptr<engine::SpriteAtlas>& atlas);

  std::map<std::string, std::vector<engine::SpriteAtlasRequests::AtlasCallback>> m_pendingAtlasRequests;
};

}  // namespace yolkrise
