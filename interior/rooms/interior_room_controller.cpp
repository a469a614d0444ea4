/*
 * Builds one room's furniture piece by piece from saved progress to completion. Setup pairs each
 * piece with its catalogue model and saved entry, subscribes to its two events and makes the first
 * unfinished piece current. A purchase goes to the current piece, and the events it raises come
 * back to the handlers here, which charge the coins, store the progress and move the index on. The
 * current index and the shade's enabled state decide between them what is shown, so locking and
 * unlocking never touch progress. Setup has to run once before a purchase can find a piece.
 */
#include "interior/rooms/interior_room_controller.hpp"

#include "core/facades/coin_utility.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/rewards/interior_room_reward_utility.hpp"
#include "interior/rooms/interior_furniture_controller.hpp"
#include "interior/rooms/interior_room_save_utility.hpp"
#include "interior/rooms/room_character_controller.hpp"

namespace yolkrise {

namespace {
using FurnitureHandler = vantrel::runtime::Event<InteriorFurnitureController&>::Handler;
}  // namespace

void InteriorRoomController::Start() {
  if (!m_setUp) SetupRoom();
}

// Must run once per room, because each run subscribes both handlers to the furniture again. Start
// and UnlockRoom both check m_setUp for this, whichever comes first.
void InteriorRoomController::SetupRoom() {
  const InteriorRoomModel* model = InteriorUtility::GetRoomModelWithID(m_roomId);
  InteriorRoomData* saved = InteriorRoomSaveUtility::GetRoomSaveDataWithRoomID(m_roomId);
  // Without a catalogue entry the cost from the room's own serialized field stays in force, and
  // each piece below is set up with a null model.
  if (model)
    m_furnitureUpgradeCost = model->FurnitureUpgradeCost;
  else
    engine::Log::Warning("Interior rooms: the room object of room " + std::to_string(m_roomId) + " has no catalogue entry");
  // Cleared before the loop, which takes this value to mean that no unfinished piece has been
  // found yet.
  m_currentFurnitureIndex = kNoFurniture;
  for (std::size_t i = 0; i < m_furnitureList.size(); ++i) {
    InteriorFurnitureController* furniture = m_furnitureList[i].Get();
    if (!furniture) continue;
    const InteriorFurnitureModel* furnitureModel = model ? model->FindFurnitureModel(furniture->FurnitureID()) : nullptr;
    const InteriorFurnitureData* furnitureSaved = saved ? &FindFurnitureData(*saved, furniture->FurnitureID()) : nullptr;
    furniture->SetupFurnitureData(furnitureModel, furnitureSaved);
    furniture->FurnitureUpgrading().Add(FurnitureHandler::Bind<&InteriorRoomController::HandleFurnitureUpgraded>(this));
    furniture->FurnitureFullUpgrading().Add(FurnitureHandler::Bind<&InteriorRoomController::HandleFurnitureCompleted>(this));
    // The first piece below its maximum wins. With levels 3 of 3, 1 of 3 and 0 of 3 the index
    // becomes 1; with all at their maximum it stays kNoFurniture.
    if (m_currentFurnitureIndex == kNoFurniture && furniture->CurrentUpgradeLevel() < furniture->MaxUpgradeLevel())
      m_currentFurnitureIndex = static_cast<std::int32_t>(i);
  }
  m_setUp = true;
  // A room locked before its first frame stays empty until it is opened.
  if (!IsLocked()) RefreshFurnitureVisibility();
}

void InteriorRoomController::OnDestroy() {
  for (engine::Ref<InteriorFurnitureController>& ref : m_furnitureList) {
    InteriorFurnitureController* furniture = ref.Get();
    if (!furniture) continue;
    // The binding must name the same method and object as in SetupRoom. A piece that outlives the
    // room would otherwise call into a destroyed object.
    furniture->FurnitureUpgrading().Remove(FurnitureHandler::Bind<&InteriorRoomController::HandleFurnitureUpgraded>(this));
    furniture->FurnitureFullUpgrading().Remove(FurnitureHandler::Bind<&InteriorRoomController::HandleFurnitureCompleted>(this));
  }
}

// The range check covers kNoFurniture (-1) as well as an index one past the last piece. An emptied
// reference at a valid index also gives null, so callers must test the result.
InteriorFurnitureController* InteriorRoomController::CurrentFurniture() const {
  if (m_currentFurnitureIndex < 0 || m_currentFurnitureIndex >= static_cast<std::int32_t>(m_furnitureList.size())) return nullptr;
  return m_furnitureList[static_cast<std::size_t>(m_currentFurnitureIndex)].Get();
}

// With four pieces and index 1, piece 0 is shown without its UI, piece 1 is shown with it, and
// pieces 2 and 3 are hidden. With kNoFurniture no index matches, so nothing is hidden and each
// finished piece is shown.
void InteriorRoomController::RefreshFurnitureVisibility() {
  bool afterCurrent = false;
  for (std::size_t i = 0; i < m_furnitureList.size(); ++i) {
    InteriorFurnitureController* furniture = m_furnitureList[i].Get();
    if (!furniture) continue;
    if (afterCurrent) {
      furniture->GetGameObject().SetActive(false);
      furniture->SetUIVisible(false);
    } else if (static_cast<std::int32_t>(i) == m_currentFurnitureIndex) {
      furniture->GetGameObject().SetActive(true);
      furniture->SetUIVisible(true);
      furniture->SetFurnitureVisibility();
      afterCurrent = true;
    } else if (furniture->FullyUpgraded()) {
      furniture->GetGameObject().SetActive(true);
      furniture->SetUIVisible(false);
      furniture->SetFurnitureVisibility();
    }
  }
}

void InteriorRoomController::UpgradeFurniture(bool free) {
  InteriorFurnitureController* furniture = CurrentFurniture();
  if (!furniture || furniture->FullyUpgraded()) return;
  if (!free && CoinUtility::CurrentCoinCount() < m_furnitureUpgradeCost) return;
  furniture->UpgradeFurniture();
}

// The level read from the piece is stored as its progress, so the piece must already count the new
// step when it raises this event. The same holds for the check that the room is finished.
void InteriorRoomController::HandleFurnitureUpgraded(InteriorFurnitureController& furniture) {
  // The coins go first so the progress's save writes them too: a step is never kept unpaid.
  CoinUtility::SubtractCoins(m_furnitureUpgradeCost);
  if (InteriorRoomSaveUtility::SetRoomProgress(m_roomId, furniture.FurnitureID(), furniture.CurrentUpgradeLevel())) {
    // The room's last step wins its skin in the same save: a game closed during the finishing
    // flourish would otherwise keep the room done and its skin never given.
    if (IsRoomFullyUpgraded()) {
      InteriorRoomRewardSkins::RewardSkinForRoomComplete(m_roomId);
      InteriorRoomRewardSkins::SetRewardSkinForRoomCompletion();
    }
    SaveFileAccessor::SaveChanges();
  }
  // Both displays are refreshed even when no save is loaded and the progress was not stored.
  GameFlowManager::UpdateCoinCountForInteriorRoomsUI();
  GameFlowManager::UpdateRoomProgressBar();
}

void InteriorRoomController::HandleFurnitureCompleted(InteriorFurnitureController& /*furniture*/) {
  if (!IsRoomFullyUpgraded()) {
    // Pieces are finished in list order, so the next one to build is the next index. Showing it
    // here takes the place of a full visibility refresh, as the other pieces keep their state.
    ++m_currentFurnitureIndex;
    if (InteriorFurnitureController* next = CurrentFurniture()) {
      next->SetUIVisible(true);
      next->GetGameObject().SetActive(true);
      next->SetFurnitureVisibility();
    }
    return;
  }
  // The index and the last completed room are set before the event is raised, so its listeners
  // already see a room with no current piece.
  m_currentFurnitureIndex = kNoFurniture;
  InteriorUtility::SetLastCompletedRoomID(m_roomId);
  m_roomCompleted.Raise(*this);
}

void InteriorRoomController::UnlockRoom() {
  if (engine::SpriteRenderer* shade = m_shader.Get()) shade->SetEnabled(false);
  // Opened before its first frame: it reads its catalogue entry and progress now.
  if (!m_setUp) SetupRoom();
  // Needed for a room that was set up earlier and then emptied by LockRoom, since SetupRoom is
  // skipped for it.
  RefreshFurnitureVisibility();
}

// Hides the pieces but keeps the index, levels and subscriptions, so UnlockRoom can restore the
// same view.
void InteriorRoomController::LockRoom() {
  if (engine::SpriteRenderer* shade = m_shader.Get()) shade->SetEnabled(true);
  for (engine::Ref<InteriorFurnitureController>& ref : m_furnitureList)
    if (InteriorFurnitureController* furniture = ref.Get()) {
      furniture->GetGameObject().SetActive(false);
      furniture->SetUIVisible(false);
    }
}

// The shade doubles as the lock flag. A room without a shade therefore never counts as locked,
// even after LockRoom.
bool InteriorRoomController::IsLocked() const {
  const engine::SpriteRenderer* shade = m_shader.Get();
  return shade && shade->Enabled();
}

// Empty references are skipped, so a room whose list holds no live piece counts as finished.
bool InteriorRoomController::IsRoomFullyUpgraded() const {
  for (const engine::Ref<InteriorFurnitureController>& ref : m_furnitureList)
    if (const InteriorFurnitureController* furniture = ref.Get(); furniture && !furniture->FullyUpgraded()) return false;
  return true;
}

void InteriorRoomController::SetDividerVisible(bool visible) {
  if (engine::GameObject* divider = m_roomDivider.Get()) divider->SetActive(visible);
}

// Switches the whole character object, whereas SetRoomCharacterVisible leaves that object as it is
// and switches its skin display and UI.
void InteriorRoomController::SetRoomCharacterActive(bool active) {
  if (RoomCharacterController* character = m_roomCharacter.Get()) character->GetGameObject().SetActive(active);
}

void InteriorRoomController::SetRoomCharacterVisible(bool visible) {
  if (RoomCharacterController* character = m_roomCharacter.Get()) character->SetDisplayActive(visible);
}

}  // namespace yolkrise
