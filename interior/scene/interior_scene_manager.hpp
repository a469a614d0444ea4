#pragma once
#include "engine/animation/animator.hpp"
#include "interior/camera/pan_camera.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/scene/interior_room_assembler.hpp"

#include <vector>

#include "core/runtime/event.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"

namespace yolkrise {


/// The manager of "InteriorScene": it has the house built, locks and opens the rooms, holds
/// the drag camera to the built part of the house and, when a room is finished, opens the
/// next one, raises the house a tier and shows the room's picture.
class InteriorSceneManager : public BaseSceneManager {
  ENGINE_COMPONENT("InteriorSceneManager")
 public:
  static constexpr float kSmokeOffsetX = 4.2f;
  static constexpr float kSmokeOffsetY = 3.3f;
  static constexpr float kSmokeSeconds = 0.1f;
  static constexpr float kOpenSeconds = 0.35f;
  static constexpr const char* kRoomCompletePopup = "RoomComplete";

  using RoomsUpdatedHandler = vantrel::runtime::Event<InteriorRoomController&>;
  /// Raised with the room that became the one being furnished.
  static RoomsUpdatedHandler& RoomsUpdatedEvent() { return s_roomsUpdated; }

  const std::vector<engine::Ref<InteriorRoomController>>& Rooms() const { return m_rooms; }
  InteriorRoomAssembler* Assembler() const { return m_assembler.Get(); }
  PanCamera* Camera() const { return m_panCamera.Get(); }

  template <class V>
  friend void Fields(V& v, InteriorSceneManager& c) {
    Fields(v, static_cast<BaseSceneManager&>(c));
    v("_RoomAssembler", c.m_assembler);
    v("_PanCamera", c.m_panCamera);
    v("_UnlockRoomSmoke", c.m_unlockSmoke);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleRoomsAssembled();
  void HandleRoomCompleted(InteriorRoomController& room);
  engine::Routine OpenRoom(engine::Ref<InteriorRoomController> room);

  static constinit inline RoomsUpdatedHandler s_roomsUpdated;
  engine::Ref<InteriorRoomAssembler> m_assembler;
  engine::Ref<PanCamera> m_panCamera;
  engine::Ref<engine::Animator> m_unlockSmoke;
  std::vector<engine::Ref<InteriorRoomController>> m_rooms;
};

}  // namespace yolkrise
