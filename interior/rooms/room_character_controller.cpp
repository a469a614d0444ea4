/*
 * Loads a skin into the room's bird and switches the bird between idle and jumping. Loading is a
 * routine that picks the skin, waits for the display to build it, then hands the result to the
 * animation handler and the coin generator's UI. Messages from the interior screen hide and show
 * the display and UI together.
 */
#include "interior/rooms/room_character_controller.hpp"

#include <memory>

#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "gameplay/player/player_animation_handler.hpp"
#include "interior/rooms/interior_graphic_ui_messages.hpp"
#include "interior/rooms/room_character_ui_controller.hpp"

namespace yolkrise {

namespace {
using HiddenObserver = vantrel::observing::Observer<InteriorGraphicUIHiddenMessage>;
using ShownObserver = vantrel::observing::Observer<InteriorGraphicUIShownMessage>;
}  // namespace

void RoomCharacterController::Start() {
  LoadSkinWithkey(std::string(PLAYER_CHICKEN_KEY));
  InteriorGraphicUIHiddenMessage::AddObserver(HiddenObserver::Bind<&RoomCharacterController::HandleHidden>(this));
  InteriorGraphicUIShownMessage::AddObserver(ShownObserver::Bind<&RoomCharacterController::HandleShown>(this));
  // Set once both observers are added, so that OnDestroy removes them only if Start has run.
  m_observing = true;
}

void RoomCharacterController::OnDestroy() {
  if (!m_observing) return;
  InteriorGraphicUIHiddenMessage::RemoveObserver(HiddenObserver::Bind<&RoomCharacterController::HandleHidden>(this));
  InteriorGraphicUIShownMessage::RemoveObserver(ShownObserver::Bind<&RoomCharacterController::HandleShown>(this));
}

void RoomCharacterController::HandleHidden(const InteriorGraphicUIHiddenMessage& /*message*/) {
  if (engine::GameObject* ui = m_uiObject.Get()) ui->SetActive(false);
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_skinDisplay.Get()) display->GetGameObject().SetActive(false);
}

void RoomCharacterController::HandleShown(const InteriorGraphicUIShownMessage& /*message*/) { SetDisplayActive(true); }

void RoomCharacterController::LoadSkinWithkey(std::string key) { StartRoutine(LoadSkinRoutine(std::move(key))); }

// The key is taken by value because the routine may still need it after the caller has returned.
engine::Routine RoomCharacterController::LoadSkinRoutine(std::string key) {
  // Holds shared ownership across the wait below, where the display is given just a raw pointer.
  std::shared_ptr<const vantrel::runtime::SkinnableObject> skin;
  if (const auto own = m_skins.Load()) {
    // The room characters' own skins are loaded on first use; a list already filled is not loaded
    // again.
    if (own->Skins().empty()) own->LoadSkins();
    skin = own->Find(key);
  }
  if (!skin) skin = PlayerSkinDatabaseService::Find(key);
  vantrel::runtime::SkinnableDisplayComponent* display = m_skinDisplay.Get();
  if (!skin || !display) {
    engine::Log::Warning("Interior rooms: no skin '" + key + "' for the room's bird; it stays empty");
  } else {
    co_await display->LoadDisplayAsync(skin.get(), false);
  }
  // Read again because the display may have been destroyed while the routine was waiting.
  display = m_skinDisplay.Get();
  if (engine::GameObject* shown = display ? display->CurrentDisplay() : nullptr) {
    if (PlayerAnimationHandler* handler = m_animationHandler.Get()) handler->OnPlayerSkinLoaded(shown);
    // In front of the room's furniture whatever the skin's own orders.
    if (engine::SortingGroup* group = shown->GetComponentInChildren<engine::SortingGroup>(true)) group->SetSortingOrder(kSkinSortingOrder);
  }
  // The generator's state picks the idle or jumping animation, so it is applied again now that the
  // animation handler has the new skin. This also runs when no skin was found.
  if (RoomCharacterUIController* ui = m_roomCharacterUI.Get()) ui->SetUpCoinGeneratorButton();
}

void RoomCharacterController::ShowIdleAnimation() {
  if (PlayerAnimationHandler* handler = m_animationHandler.Get()) {
    handler->StopVictoryAnimation();
    handler->ResetToIdle();
  }
  vantrel::runtime::SkinnableDisplayComponent* display = m_skinDisplay.Get();
  // Puts the skin back at its parent's origin, whatever offset it had before.
  if (engine::GameObject* shown = display ? display->CurrentDisplay() : nullptr) shown->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void RoomCharacterController::ShowJumpingAnimation() {
  if (PlayerAnimationHandler* handler = m_animationHandler.Get()) handler->ShowVictoryAnimation();
}

void RoomCharacterController::SetDisplayActive(bool active) {
  if (engine::GameObject* ui = m_uiObject.Get()) ui->SetActive(active);
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_skinDisplay.Get()) display->GetGameObject().SetActive(active);
  // Hiding needs no more. On showing, the button is set up again because the cooldown may have
  // started or run out in the meantime.
  if (!active) return;
  if (RoomCharacterUIController* ui = m_roomCharacterUI.Get()) ui->SetUpCoinGeneratorButton();
}

}  // namespace yolkrise
