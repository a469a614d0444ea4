/*
 * Holds the button and show/hide logic of three popups around the house: the tutorial, the
 * invitation to decorate and the room-complete picture. Each wires its buttons once in Awake and
 * does its per-showing work in OnEnable and OnDisable. The tutorial and room-complete popups
 * switch the shared camera movement off while enabled and on again when disabled. The choices made
 * here are passed on to the settings store, the game flow or the current room.
 */
#include "interior/screen/interior_popups.hpp"

#include <string>

#include "core/facades/interior_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/camera/pan_camera.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/scene/interior_scene_manager.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {
using RoomHandler = vantrel::runtime::Event<InteriorRoomController&>::Handler;
}  // namespace

// ---- tutorial

void InteriorRoomsTutorialPopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* button = m_upgradeButton.Get()) button->OnClick().AddListener([this] { OnUpgradeButtonPressed(); });
}

// The house is built in a routine and may finish while the popup is already up, so the popup
// listens for the room to upgrade.
void InteriorRoomsTutorialPopupController::OnEnable() {
  InteriorSceneManager::RoomsUpdatedEvent().Add(RoomHandler::Bind<&InteriorRoomsTutorialPopupController::HandleRoomsUpdated>(this));
  PanCamera::SetMoveEnabled(false);
}

void InteriorRoomsTutorialPopupController::OnDisable() {
  InteriorSceneManager::RoomsUpdatedEvent().Remove(RoomHandler::Bind<&InteriorRoomsTutorialPopupController::HandleRoomsUpdated>(this));
  PanCamera::SetMoveEnabled(true);
}

void InteriorRoomsTutorialPopupController::HandleRoomsUpdated(InteriorRoomController& room) { m_room = room; }

void InteriorRoomsTutorialPopupController::OnUpgradeButtonPressed() {
  PopupService::HidePopupWithName(kPopupName, false);
  // InteriorRoomsScreen reads this key when it is enabled and shows the tutorial as long as it is
  // false. It is set only by this button, so closing the popup in another way lets the tutorial
  // come back.
  vantrel::SettingsStoreUtility::SetBool(InteriorRoomsScreen::kDidShowTutorialKey, true);
  // The room reported while the popup waited, else the one the screen knows (the popup
  // opened again from the info button after the house was built).
  InteriorRoomController* room = m_room.Get();
  // The cast gives null when there is no game scene or when its rooms UI is of another type; the
  // press then only closes the popup and stores the key.
  if (!room)
    if (const auto* screen = dynamic_cast<const InteriorRoomsScreen*>(GameFlowManager::GameScene() ? GameFlowManager::GameScene()->InteriorRoomsUIController() : nullptr))
      room = screen->CurrentRoom();
  if (room) room->UpgradeFurniture(true);
}

// ---- opt-in

void InteriorRoomOptInPopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* button = m_decorateButton.Get()) button->OnClick().AddListener([this] { OnDecorateButtonPressed(); });
  if (engine::ui::Button* button = m_closeButton.Get()) button->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void InteriorRoomOptInPopupController::OnEnable() {
  if (BaseTextComponent* text = m_dialogueText.Get()) text->SetLocalisedTextFormat("interiorrooms.optin_dialogue", {});
  if (BaseTextComponent* text = m_speakerText.Get()) text->SetLocalisedTextFormat("player.chicken", {});
}

void InteriorRoomOptInPopupController::OnDisable() {
  // However it went (the back button too), the popups held back behind it may show again.
  InteriorUtility::SetOptInPopupShowing(false);
}

// The popup is closed and its flag cleared before the scene load is asked for, so neither depends
// on what the load does to this object.
void InteriorRoomOptInPopupController::OnDecorateButtonPressed() {
  vantrel::SettingsStoreUtility::SetBool(kDidPressDecorateKey, true);
  OnCloseButtonPressed();
  GameFlowManager::LoadInteriorRoomsScene();
}

void InteriorRoomOptInPopupController::OnCloseButtonPressed() {
  PopupService::HidePopupWithName(kPopupName, false);
  // Cleared at once rather than left to OnDisable, which covers the ways of closing that do not
  // pass through here.
  InteriorUtility::SetOptInPopupShowing(false);
}

// ---- room complete

void RoomCompletePopupController::Awake() {
  BasePopupController::Awake();
  if (engine::ui::Button* button = m_shareButton.Get()) button->OnClick().AddListener([this] { OnShareButtonPressed(); });
  if (engine::ui::Button* button = m_closeButton.Get()) button->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void RoomCompletePopupController::OnEnable() {
  PanCamera::SetMoveEnabled(false);
  // The room is not handed to the popup; it is looked up as the last completed one. An ID without
  // a model gives a header with an empty name.
  const std::int32_t roomId = InteriorUtility::LastCompletedRoomID();
  const InteriorRoomModel* room = InteriorUtility::GetRoomModelWithID(roomId);
  SetHeaderText(room ? Localiser::Localise(room->LocalizationKey) : std::string());
  // Room IDs count from 1 and pictures from 0, so room 3 shows m_sprites[2]. An ID of 0 becomes
  // -1, which SetImage turns down.
  SetImage(roomId - 1);
}

void RoomCompletePopupController::OnDisable() { PanCamera::SetMoveEnabled(true); }

void RoomCompletePopupController::SetHeaderText(const std::string& roomName) {
  if (BaseTextComponent* text = m_headerText.Get()) text->SetLocalisedTextFormat(ROOM_COMPLETE_POPUP_HEADER, {roomName});
}

void RoomCompletePopupController::SetImage(int index) {
  engine::ui::Image* image = m_roomImage.Get();
  if (index < 0 || index >= static_cast<int>(m_sprites.size())) {
    engine::Log::Warning("Room complete: no picture for room " + std::to_string(index + 1));
    // Picture and image object are cleared together, so ShownPicture never reports the picture of
    // an earlier room.
    m_shownPicture = nullptr;
    if (image) image->GetGameObject().SetActive(false);
    return;
  }
  // Points into m_sprites, so it holds only while that list is not resized. It is set even without
  // an image object, which lets ShownPicture answer in that case too.
  m_shownPicture = &m_sprites[static_cast<std::size_t>(index)];
  if (!image) return;
  image->GetGameObject().SetActive(true);
  image->SetSprite(*m_shownPicture);
}

void RoomCompletePopupController::OnCloseButtonPressed() { PopupService::HidePopupWithName(kPopupName, false); }

void RoomCompletePopupController::OnShareButtonPressed() {
  OnCloseButtonPressed();
  // The share card shows the same room picture and header; closing it returns to the rooms.
  GameFlowManager::HandleShareRoomComplete();
}

}  // namespace yolkrise
