#pragma once
#include "gameplay/player/player_animation_handler.hpp"

#include <string>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "core/skins/skinnable_object_database.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/asset_ref.hpp"

namespace yolkrise {

class InteriorGraphicUIHiddenMessage;
class InteriorGraphicUIShownMessage;
class RoomCharacterUIController;

/// The bird standing in a room, in its own skin, with the room's coin generator over it.
/// Only the bottom room's bird is active; it hides while the interior screen's graphics do.
class RoomCharacterController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RoomCharacterController")
 public:
  static constexpr std::string_view PLAYER_CHICKEN_KEY = "player_chicken";
  static constexpr int kSkinSortingOrder = 15;

  /// Loads the skin of the key into the display (from the room characters' skins, else the
  /// player skins); a key neither knows leaves the bird empty, logged.
  void LoadSkinWithkey(std::string key);
  void ShowIdleAnimation();
  void ShowJumpingAnimation();
  void SetDisplayActive(bool active);
  vantrel::runtime::SkinnableDisplayComponent* SkinDisplay() const { return m_skinDisplay.Get(); }

  template <class V>
  friend void Fields(V& v, RoomCharacterController& c) {
    v("_UIController", c.m_uiObject);
    v("_SkinDisplay", c.m_skinDisplay);
    v("_PlayerAnimationHandler", c.m_animationHandler);
    v("_RoomCharacterUIController", c.m_roomCharacterUI);
    v("_Skins", c.m_skins);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadSkinRoutine(std::string key);
  void HandleHidden(const InteriorGraphicUIHiddenMessage& message);
  void HandleShown(const InteriorGraphicUIShownMessage& message);

  engine::Ref<engine::GameObject> m_uiObject;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_skinDisplay;
  engine::Ref<PlayerAnimationHandler> m_animationHandler;
  engine::Ref<RoomCharacterUIController> m_roomCharacterUI;
  engine::AssetRef<vantrel::runtime::SkinnableObjectDatabase> m_skins;
  bool m_observing = false;
};

}  // namespace yolkrise
