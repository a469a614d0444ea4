#pragma once

#include <vector>

#include "core/facades/slot_machine_utility.hpp"
#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "economy/timed/slot_item_controller.hpp"

namespace yolkrise {

/// One row of the slot machine: a column of item copies that roll together for the roll
/// time and stop when the result item passes the payline.
class SlotRowController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SlotRowController")
 public:
  static constexpr float kPaylineY = SlotItemController::kPaylineY;
  static constexpr float kItemSpacing = -100.0f;
  static constexpr double kRollSeconds = 2.7;
  static constexpr const char* kSkinRewardID = "slotsReward.skin";

  /// Raised when the row has stopped on its result, and when its items were cleared.
  vantrel::runtime::Event<>& HandleSlotMachineStoppedRolling() { return m_stoppedRolling; }
  vantrel::runtime::Event<>& HandleSlotRowCleared() { return m_rowCleared; }

  /// One item per model, downwards from just below the payline.
  void InstantiateSlotItems(const std::vector<const ISlotItemModel*>& models);
  /// The row will stop on its first item of the model; false when it has none.
  bool SetResultItemModel(const ISlotItemModel& model);
  /// Rolls for the roll time, then lets the result item stop the row (a routine).
  engine::Routine RollSlotItems();
  void StartRollingSlotItems();
  /// Clears a stopped row; a row that never stopped keeps its items.
  void DestroySlotItems();
  /// Clears the row whatever it is doing: the popup is being set up again.
  void RemoveSlotItems();

  const std::vector<SlotItemController*>& SlotItems() const { return m_slotItems; }
  SlotItemController* ResultItem() const { return m_resultItem; }
  bool HasStopped() const { return m_hasStopped; }

  template <class V>
  friend void Fields(V& v, SlotRowController& c) {
    v("_SlotItem", c.m_slotItem);
  }

 protected:
  void OnDisable() override { StopAllRoutines(); }

 private:
  void HandleResultItemStopped();

  // An inactive item of the popup that each row copies.
  engine::Ref<engine::GameObject> m_slotItem;
  std::vector<SlotItemController*> m_slotItems;
  SlotItemController* m_resultItem = nullptr;
  bool m_hasStopped = false;
  vantrel::runtime::Event<> m_stoppedRolling;
  vantrel::runtime::Event<> m_rowCleared;
};

}  // namespace yolkrise
