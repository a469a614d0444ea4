/*
 * Drives the house from scene load to the opening of further rooms. Start asks the assembler to
 * build; its completion event leads to HandleRoomsAssembled, which sets the camera limits, unlocks
 * or locks each room and starts listening for finished rooms. A finished room leads to
 * HandleRoomCompleted, which starts OpenRoom for the next one. The static rooms-updated event
 * tells listeners outside the scene manager which room is now being furnished.
 */
#include "interior/scene/interior_scene_manager.hpp"

#include <string>

#include "core/facades/house_progression_utility.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "interior/camera/pan_camera.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/scene/interior_room_assembler.hpp"

namespace yolkrise {

namespace {
using AssembledHandler = vantrel::runtime::Event<>::Handler;
using RoomHandler = vantrel::runtime::Event<InteriorRoomController&>::Handler;
}  // namespace

// The rooms UI is swapped in here so that it is in place before Start has the house built and the
// first room is announced.
void InteriorSceneManager::Awake() {
  RegisterWithGameFlow();
  SwapUI(CurrentUIType(), UIType::InteriorRoomsUI);
  GameFlowManager::SetGameType(GameType::Interior);
  AnalyticsGameDataService::SetGameType(GameType::Interior);
}

void InteriorSceneManager::Start() {
  GameFlowManager::HideElementsForInteriorRoomsScene();
  LevelThemeService::LoadParallax();
  if (TransitionUIController* transition = GetTransitionUIController()) transition->RevealLoadedScene(true);
  if (InteriorRoomAssembler* assembler = m_assembler.Get()) {
    // The handler goes in before SetupRooms: with no enabled room the routine reaches its
    // completion event without a single wait.
    assembler->RoomsAssembleComplete().Add(AssembledHandler::Bind<&InteriorSceneManager::HandleRoomsAssembled>(this));
    assembler->SetupRooms();
  } else {
    engine::Log::Warning("Interior scene: no room assembler; the house is not built");
  }
}

void InteriorSceneManager::OnDestroy() {
  if (InteriorRoomAssembler* assembler = m_assembler.Get())
    assembler->RoomsAssembleComplete().Remove(AssembledHandler::Bind<&InteriorSceneManager::HandleRoomsAssembled>(this));
  // The references are checked one by one because a room may already be gone when the scene is
  // torn down.
  for (engine::Ref<InteriorRoomController>& ref : m_rooms)
    if (InteriorRoomController* room = ref.Get()) room->RoomCompleted().Remove(RoomHandler::Bind<&InteriorSceneManager::HandleRoomCompleted>(this));
  LevelThemeService::UnloadParallax();
}

void InteriorSceneManager::HandleRoomsAssembled() {
  InteriorRoomAssembler* assembler = m_assembler.Get();
  if (!assembler) return;
  if (PanCamera* camera = m_panCamera.Get()) {
    camera->MinY = assembler->MinCameraYLimit();
    camera->MaxY = assembler->MaxCameraYLimit();
  }
  m_rooms = assembler->RoomList();
  // A complete room is unlocked quietly, even if it is also the highest unlocked one. The
  // rooms-updated event is raised only for a current room that still has work left, so in a
  // finished house no room is announced.
  const InteriorRoomModel* current = InteriorUtility::GetCurrentHighestUnlockedRoom();
  for (engine::Ref<InteriorRoomController>& ref : m_rooms) {
    InteriorRoomController* room = ref.Get();
    if (!room) continue;
    if (InteriorUtility::CheckRoomIsComplete(room->RoomID())) {
      room->UnlockRoom();
    } else if (current && room->RoomID() == current->RoomID) {
      room->UnlockRoom();
      s_roomsUpdated.Raise(*room);
    } else {
      room->LockRoom();
    }
  }
  // Added in a second pass, so that nothing a room raises while its state is being set can reach
  // HandleRoomCompleted.
  for (engine::Ref<InteriorRoomController>& ref : m_rooms)
    if (InteriorRoomController* room = ref.Get()) room->RoomCompleted().Add(RoomHandler::Bind<&InteriorSceneManager::HandleRoomCompleted>(this));
}

void InteriorSceneManager::HandleRoomCompleted(InteriorRoomController& completed) {
  // Asked again after the completion: a different ID means that a further room is now unlocked,
  // while the same ID means there is none to open.
  const InteriorRoomModel* current = InteriorUtility::GetCurrentHighestUnlockedRoom();
  if (current && current->RoomID != completed.RoomID()) {
    engine::Ref<InteriorRoomController> next;
    for (engine::Ref<InteriorRoomController>& ref : m_rooms)
      if (InteriorRoomController* room = ref.Get(); room && room->RoomID() == current->RoomID) next = ref;
    if (next.Get())
      StartRoutine(OpenRoom(next));
    else
      engine::Log::Warning("Interior scene: the next room " + std::to_string(current->RoomID) + " was not built; nothing opens");
  }
  // These two steps do not wait for OpenRoom, whose pauses add up to 0.45 seconds, so the popup is
  // requested while the next room is still opening.
  HouseProgressionUtility::AttemptTierUpgrade();
  PopupService::ShowPopupWithName(kRoomCompletePopup);
}

// The reference is taken by value so that it lives in the routine across its waits, and it is
// resolved again after them because the room may be destroyed meanwhile.
engine::Routine InteriorSceneManager::OpenRoom(engine::Ref<InteriorRoomController> room) {
  if (engine::Animator* smoke = m_unlockSmoke.Get(); smoke && room.Get()) {
    // For a room at (-17, 9) the smoke goes to (-12.8, 12.3).
    const engine::Vec3 at = room.Get()->GetTransform().LocalPosition();
    smoke->GetGameObject().SetActive(true);
    smoke->GetTransform().SetLocalPosition({at.x + kSmokeOffsetX, at.y + kSmokeOffsetY, at.z});
    smoke->SetTrigger("Explode");
  }
  co_await engine::WaitForSeconds{kSmokeSeconds};
  if (InteriorRoomAssembler* assembler = m_assembler.Get()) {
    assembler->SetupForNextRoom();
    // The limit follows the roof, so it is read after SetupForNextRoom: a top of 16 gives 16 - 3.5
    // = 12.5.
    if (PanCamera* camera = m_panCamera.Get()) camera->MaxY = assembler->MaxCameraYLimit();
  }
  co_await engine::WaitForSeconds{kOpenSeconds};
  if (InteriorRoomController* opened = room.Get()) {
    opened->UnlockRoom();
    s_roomsUpdated.Raise(*opened);
  }
}

}  // namespace yolkrise
