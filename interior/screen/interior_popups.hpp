#pragma once
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "ui/components/base_text_component.hpp"

#include <vector>

#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {


/// "InteriorRoomsTutorial": how the house is decorated; its button builds the first step
/// without the coin check (the cost is still charged). The drag camera rests while it shows.
class InteriorRoomsTutorialPopupController : public BasePopupController {
  ENGINE_COMPONENT("InteriorRoomsTutorialPopupController")
 public:
  static constexpr const char* kPopupName = "InteriorRoomsTutorial";
  void OnUpgradeButtonPressed();

  template <class V>
  friend void Fields(V& v, InteriorRoomsTutorialPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_UpgradeButton", c.m_upgradeButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleRoomsUpdated(InteriorRoomController& room);

  engine::Ref<engine::ui::Button> m_upgradeButton;
  engine::Ref<InteriorRoomController> m_room;
};

/// "InteriorRoomsOptIn": the title's invitation to decorate, spoken by the bird. Its close
/// clears the title's opt-in flag, so the popups held back behind it show again.
class InteriorRoomOptInPopupController : public BasePopupController {
  ENGINE_COMPONENT("InteriorRoomOptInPopupController")
 public:
  static constexpr const char* kPopupName = "InteriorRoomsOptIn";
  static constexpr const char* kDidPressDecorateKey = "DidPressDecorate";
  void OnDecorateButtonPressed();
  void OnCloseButtonPressed();

  template <class V>
  friend void Fields(V& v, InteriorRoomOptInPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_DialogueText", c.m_dialogueText);
    v("_SpeakerText", c.m_speakerText);
    v("_DecorateButton", c.m_decorateButton);
    v("_CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BaseTextComponent> m_dialogueText;
  engine::Ref<BaseTextComponent> m_speakerText;
  engine::Ref<engine::ui::Button> m_decorateButton;
  engine::Ref<engine::ui::Button> m_closeButton;
};

/// "RoomComplete": the finished room's picture and name with a share button. The drag camera
/// rests while it shows.
class RoomCompletePopupController : public BasePopupController {
  ENGINE_COMPONENT("RoomCompletePopupController")
 public:
  static constexpr const char* kPopupName = "RoomComplete";
  static constexpr const char* ROOM_COMPLETE_POPUP_HEADER = "interiorrooms.room_complete_header";

  void SetHeaderText(const std::string& roomName);
  /// The picture at the index; none outside the list (logged).
  void SetImage(int index);
  void OnShareButtonPressed();
  void OnCloseButtonPressed();
  /// The picture shown now (none when the room has no picture).
  const engine::Sprite* ShownPicture() const { return m_shownPicture; }

  template <class V>
  friend void Fields(V& v, RoomCompletePopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_HeaderText", c.m_headerText);
    v("_RoomCompleteSprites", c.m_sprites);
    v("_RoomImage", c.m_roomImage);
    v("_ShareButton", c.m_shareButton);
    v("_CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BaseTextComponent> m_headerText;
  std::vector<engine::Sprite> m_sprites;
  engine::Ref<engine::ui::Image> m_roomImage;
  engine::Ref<engine::ui::Button> m_shareButton;
  engine::Ref<engine::ui::Button> m_closeButton;
  const engine::Sprite* m_shownPicture = nullptr;
};

}  // namespace yolkrise
