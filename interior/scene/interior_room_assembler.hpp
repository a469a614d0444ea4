#pragma once
#include "engine/object/game_object.hpp"
#include "interior/rooms/interior_room_controller.hpp"

#include <cstdint>
#include <vector>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

class InteriorGraphicUIHiddenMessage;
class InteriorGraphicUIShownMessage;

/// Builds the house: one object per enabled room, stacked from the bottom up (each room 7
/// units tall with a 1-unit gap for the divider of the room below), the rooms up to the
/// current one shown and those above hidden, the roof on top of the current room.
class InteriorRoomAssembler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("InteriorRoomAssembler")
 public:
  static constexpr float kRoomX = -17.0f;
  static constexpr float kRoofX = -17.25f;
  static constexpr float kFirstRoomY = 1.0f;
  static constexpr float kRoomHeight = 7.0f;
  static constexpr float kRoomGap = 1.0f;
  static constexpr float kCameraBottomY = 4.5f;
  static constexpr float kCameraTopMargin = 3.5f;

  void SetupRooms();
  /// Opens the next room of the house: the divider under it, the room itself, the roof 8 up.
  /// Nothing when the current room is the top one.
  void SetupForNextRoom();

  const std::vector<engine::Ref<InteriorRoomController>>& RoomList() const { return m_roomList; }
  /// Never below the lower limit: a house without rooms holds the camera still.
  float MaxCameraYLimit() const { return m_topY - kCameraTopMargin < kCameraBottomY ? kCameraBottomY : m_topY - kCameraTopMargin; }
  float MinCameraYLimit() const { return kCameraBottomY; }
  float TopY() const { return m_topY; }
  float NextRoomY() const { return m_nextRoomY; }
  std::int32_t CurrentRoomIndex() const { return m_currentRoomIndex; }
  bool GraphicUIShown() const { return m_graphicUIShown; }
  bool IsAssembled() const { return m_assembled; }
  engine::GameObject* Roof() const { return m_roof.Get(); }
  vantrel::runtime::Event<>& RoomsAssembleComplete() { return m_assembleComplete; }

  template <class V>
  friend void Fields(V& v, InteriorRoomAssembler& c) {
    v("_RoomsContainerObject", c.m_container);
    v("_HouseRoofObject", c.m_roof);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine AssembleRooms();
  void PlaceRoof();
  void HandleHidden(const InteriorGraphicUIHiddenMessage& message);
  void HandleShown(const InteriorGraphicUIShownMessage& message);

  engine::Ref<engine::GameObject> m_container;
  engine::Ref<engine::GameObject> m_roof;
  std::vector<engine::Ref<InteriorRoomController>> m_roomList;
  engine::Ref<InteriorRoomController> m_lastLoadedRoom;
  float m_nextRoomY = kFirstRoomY;
  // With no room built the roof sits on the ground.
  float m_topY = kFirstRoomY;
  std::int32_t m_currentRoomIndex = -1;
  bool m_graphicUIShown = true;
  bool m_assembled = false;
  vantrel::runtime::Event<> m_assembleComplete;
};

}  // namespace yolkrise
