/*
 * Loads the enabled rooms one after another in a routine, stacks them upwards and raises an event
 * once the stack and the roof are in place. Two running heights carry the layout: m_nextRoomY is
 * where the next room goes, while m_topY is where the roof sits and what the upper camera limit is
 * worked out from. SetupForNextRoom later moves the top of the house up by one room without
 * loading anything, because the rooms above the current one are already built and only switched
 * off.
 */
#include "interior/scene/interior_room_assembler.hpp"

#include <string>

#include "core/assets/addressed_asset_instantiator.hpp"
#include "core/facades/interior_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "interior/rooms/interior_graphic_ui_messages.hpp"
#include "interior/rooms/interior_room_controller.hpp"

namespace yolkrise {

namespace {
using HiddenObserver = vantrel::observing::Observer<InteriorGraphicUIHiddenMessage>;
using ShownObserver = vantrel::observing::Observer<InteriorGraphicUIShownMessage>;
}  // namespace

// Listens from here on so that a hide or show arriving before the first room has loaded is kept in
// m_graphicUIShown, which AssembleRooms then passes to that room's character.
void InteriorRoomAssembler::Awake() {
  InteriorGraphicUIHiddenMessage::AddObserver(HiddenObserver::Bind<&InteriorRoomAssembler::HandleHidden>(this));
  InteriorGraphicUIShownMessage::AddObserver(ShownObserver::Bind<&InteriorRoomAssembler::HandleShown>(this));
}

void InteriorRoomAssembler::OnDestroy() {
  InteriorGraphicUIHiddenMessage::RemoveObserver(HiddenObserver::Bind<&InteriorRoomAssembler::HandleHidden>(this));
  InteriorGraphicUIShownMessage::RemoveObserver(ShownObserver::Bind<&InteriorRoomAssembler::HandleShown>(this));
}

void InteriorRoomAssembler::HandleHidden(const InteriorGraphicUIHiddenMessage& /*message*/) { m_graphicUIShown = false; }
void InteriorRoomAssembler::HandleShown(const InteriorGraphicUIShownMessage& /*message*/) { m_graphicUIShown = true; }

void InteriorRoomAssembler::SetupRooms() { StartRoutine(AssembleRooms()); }

// Each load is awaited before the next begins, which keeps m_roomList in order from the bottom up
// and gives each room the height left by the one before it. The first room goes to y 1, the second
// to 1 + 7 + 1 = 9, the third to 17.
engine::Routine InteriorRoomAssembler::AssembleRooms() {
  m_roomList.clear();
  m_assembled = false;
  const std::vector<const InteriorRoomModel*> rooms = InteriorUtility::GetEnabledRoomModelList();
  m_nextRoomY = kFirstRoomY;
  m_topY = kFirstRoomY;
  m_currentRoomIndex = -1;
  const InteriorRoomModel* current = InteriorUtility::GetCurrentHighestUnlockedRoom();
  const std::int32_t currentId = current ? current->RoomID : 0;
  const std::size_t roomCount = rooms.size();
  std::size_t loaded = 0;
  bool pastCurrent = false;
  if (rooms.empty()) engine::Log::Warning("Interior rooms: no room is enabled; the house stands empty");
  for (const InteriorRoomModel* model : rooms) {
    engine::Transform* parent = m_container.Get() ? &m_container.Get()->GetTransform() : nullptr;
    auto instantiation = vantrel::assets::AddressedAssetInstantiator::InstantiateObjectAsync(
        model->RoomAsset, {kRoomX, m_nextRoomY, 0.0f}, 0.0f, parent);
    co_await instantiation;
    engine::GameObject* object = instantiation.Result().Get();
    InteriorRoomController* room = object ? object->GetComponent<InteriorRoomController>() : nullptr;
    if (!room) {
      // Nothing to stack: the floor is left out, and the room below keeps its own state.
      engine::Log::Warning("Interior rooms: the object of room " + std::to_string(model->RoomID) + " could not be made; the room is left out");
      if (object) object->SetActive(false);
      continue;
    }
    object->GetTransform().SetLocalPosition({kRoomX, m_nextRoomY, 0.0f});
    object->GetTransform().SetLocalRotation(0.0f);
    m_lastLoadedRoom = room;
    m_roomList.emplace_back(room);
    m_nextRoomY += kRoomHeight;

    ++loaded;
    room->SetDividerVisible(loaded < roomCount);
    // Only the lowest room that could be built gets the character.
    room->SetRoomCharacterActive(loaded == 1);
    if (loaded == 1) room->SetRoomCharacterVisible(m_graphicUIShown);
    // Rooms above the current one are still built and listed, then switched off, so that
    // SetupForNextRoom only has to activate them.
    if (pastCurrent) {
      room->SetDividerVisible(false);
      object->SetActive(false);
    }
    if (model->RoomID == currentId && !pastCurrent) {
      room->SetDividerVisible(false);
      // Taken before the gap is added, so the roof rests on the room itself: with the first room
      // current it sits at 1 + 7 = 8.
      m_topY = m_nextRoomY;
      // This is a position in m_roomList, not a room ID; the two drift apart when a room is left
      // out.
      m_currentRoomIndex = static_cast<std::int32_t>(m_roomList.size()) - 1;
      pastCurrent = true;
    }
    if (loaded < roomCount) m_nextRoomY += kRoomGap;
  }
  m_lastLoadedRoom = nullptr;
  PlaceRoof();
  // Set before the event, so a handler that asks IsAssembled already gets true.
  m_assembled = true;
  m_assembleComplete.Raise();
}

void InteriorRoomAssembler::PlaceRoof() {
  engine::GameObject* roof = m_roof.Get();
  if (!roof) return;
  roof->GetTransform().SetLocalPosition({kRoofX, m_topY, 0.0f});
  roof->SetActive(true);
}

void InteriorRoomAssembler::SetupForNextRoom() {
  const auto next = static_cast<std::size_t>(m_currentRoomIndex + 1);
  if (m_currentRoomIndex < 0 || next >= m_roomList.size()) return;
  if (InteriorRoomController* below = m_roomList[static_cast<std::size_t>(m_currentRoomIndex)].Get()) below->SetDividerVisible(true);
  m_currentRoomIndex += 1;
  // Adds a gap and a room: a top of 8 becomes 16, which is the upper edge of the room standing at
  // 9.
  m_topY += kRoomHeight + kRoomGap;
  if (InteriorRoomController* room = m_roomList[next].Get()) room->GetGameObject().SetActive(true);
  PlaceRoof();
}

}  // namespace yolkrise
