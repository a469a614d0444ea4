#pragma once
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "interior/rooms/interior_furniture_controller.hpp"
#include "interior/rooms/room_character_controller.hpp"

#include <cstdint>
#include <vector>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {


/// One room of the house: its furniture, built strictly in list order one step per purchase
/// at the room's cost; locked (shaded and empty), open (done pieces shown, the one being
/// built with its badge, later ones hidden) or complete. Finishing the last piece wins the
/// room's reward and raises `RoomCompleted`.
class InteriorRoomController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("InteriorRoomController")
 public:
  static constexpr std::int32_t kNoFurniture = -1;

  /// One step of the piece being built. Nothing while no piece is current or it is done, nor
  /// (unless free) while the wallet holds less than the cost. A free step is still charged:
  /// the wallet stops at 0. The coins are taken before the progress is written, so one save
  /// holds both.
  void UpgradeFurniture(bool free);
  void UnlockRoom();
  void LockRoom();
  bool IsRoomFullyUpgraded() const;
  void SetDividerVisible(bool visible);
  void SetRoomCharacterActive(bool active);
  void SetRoomCharacterVisible(bool visible);

  std::int32_t RoomID() const { return m_roomId; }
  std::int32_t FurnitureUpgradeCost() const { return m_furnitureUpgradeCost; }
  std::int32_t CurrentFurnitureIndex() const { return m_currentFurnitureIndex; }
  bool IsLocked() const;
  bool IsSetUp() const { return m_setUp; }
  /// The piece being built; none when every piece is done.
  InteriorFurnitureController* CurrentFurniture() const;
  const std::vector<engine::Ref<InteriorFurnitureController>>& FurnitureList() const { return m_furnitureList; }
  RoomCharacterController* RoomCharacter() const { return m_roomCharacter.Get(); }
  vantrel::runtime::Event<InteriorRoomController&>& RoomCompleted() { return m_roomCompleted; }

  template <class V>
  friend void Fields(V& v, InteriorRoomController& c) {
    v("_RoomID", c.m_roomId);
    v("_FurnitureList", c.m_furnitureList);
    v("_FurnitureUpgradeCost", c.m_furnitureUpgradeCost);
    v("_Shader", c.m_shader);
    v("_RoomDivider", c.m_roomDivider);
    v("_RoomCharacter", c.m_roomCharacter);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetupRoom();
  void RefreshFurnitureVisibility();
  void HandleFurnitureUpgraded(InteriorFurnitureController& furniture);
  void HandleFurnitureCompleted(InteriorFurnitureController& furniture);

  std::int32_t m_roomId = 0;
  std::vector<engine::Ref<InteriorFurnitureController>> m_furnitureList;
  std::int32_t m_furnitureUpgradeCost = 0;
  engine::Ref<engine::SpriteRenderer> m_shader;
  engine::Ref<engine::GameObject> m_roomDivider;
  engine::Ref<RoomCharacterController> m_roomCharacter;
  std::int32_t m_currentFurnitureIndex = kNoFurniture;
  bool m_setUp = false;
  vantrel::runtime::Event<InteriorRoomController&> m_roomCompleted;
};

}  // namespace yolkrise
