#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/singleton_behaviour.hpp"
#include "core/skins/remote_skins_added_message.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/player/player_animation_handler.hpp"
#include "gameplay/skins/gameplay_display_info.hpp"

namespace vantrel::runtime {
class GameManagerComponent;
}

namespace yolkrise {

/// The game scene's owner of the bird's and the house's displays: once start-up is over it
/// loads the current player skin and re-skins the eggs to match; it answers where the
/// player is.
class GameplayManagerComponent : public vantrel::runtime::SingletonBehaviour<GameplayManagerComponent> {
  ENGINE_COMPONENT("GameplayManagerComponent")
 public:
  // Scene data.
  engine::Ref<engine::GameObject> YolkriseHead;
  GameplayDisplayInfo PlayerDisplay;
  GameplayDisplayInfo HouseDisplay;
  engine::Ref<PlayerAnimationHandler> AnimationHandler;

  /// Loads the skin when forced, or when the key is given and differs from the current one.
  void ChangePlayerSkin(std::string_view key, bool force);
  const std::optional<std::string>& CurrentPlayerSkinKey() const { return m_currentPlayerSkinKey; }
  /// An empty key does nothing; any other becomes current and its house skin loads.
  void ChangeHouseSkin(std::string_view key);
  const std::optional<std::string>& CurrentHouseSkinKey() const { return m_currentHouseSkinKey; }
  bool NeedToLoadHouseAsset(std::string_view key) const { return m_currentHouseSkinKey != key; }
  /// Where the shown house lets the bird start, when it marks a place.
  std::optional<engine::Vec3> PlayerStartPosition() const;
  void EnableYolkriseHead(bool on);
  /// While the house display is forced, the forced value is used instead.
  void EnableHouseDisplay(bool on);
  void ForceEnableHouseDisplay(bool force, bool value);
  /// The world position of the player display's object.
  engine::Vec3 PlayerPosition() const;
  /// Loads the skin of the key into the player display, then hands the shown skin to the
  /// animation and re-skins the eggs.
  engine::Routine SetPlayerSkinAsync(std::string key);

  template <class V>
  friend void Fields(V& v, GameplayManagerComponent& c) {
    v("YolkriseHead", c.YolkriseHead);
    v("PlayerDisplay", c.PlayerDisplay);
    v("HouseDisplay", c.HouseDisplay);
    v("PlayerAnimationHandler", c.AnimationHandler);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using CompletionHandler = vantrel::runtime::Delegate<void(vantrel::runtime::GameManagerComponent&)>;
  void HandleInitialisationComplete(vantrel::runtime::GameManagerComponent& manager);
  engine::Routine LoadStartingSkin();
  engine::Routine LoadHouseSkin(std::string key);
  /// Remote skins arrived: the player's skin loads now when the bird shows none yet.
  void HandleRemoteSkinsAdded(const RemoteSkinsAddedMessage& message);

  std::optional<std::string> m_currentPlayerSkinKey;
  std::optional<std::string> m_currentHouseSkinKey;
  bool m_houseDisplayForced = false;
  bool m_forcedHouseDisplayValue = false;
};

}  // namespace yolkrise
