/*
 * Fills one row with icons, rolls them and stops them on a chosen result. The order is
 * InstantiateSlotItems, SetResultItemModel, then RollSlotItems; the result item's stop event halts
 * the others and is passed on to the row's listeners. A stopped row must be cleared and refilled
 * before it rolls again.
 */
#include "economy/timed/slot_row_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/instantiate.hpp"

namespace yolkrise {

namespace {

using ItemStopped = vantrel::runtime::Event<>::Handler;

// The engine's approximate float equality, in the row's units.
bool Approximately(float a, float b) { return std::abs(a - b) < 1e-3f; }

}  // namespace

void SlotRowController::InstantiateSlotItems(const std::vector<const ISlotItemModel*>& models) {
  const engine::GameObject* slotItem = m_slotItem.Get();
  if (!slotItem) {
    engine::Log::Warning("Slot machine row: no slot item template");
    return;
  }
  // The minus sign gives a positive length for a negative spacing. Ten models make a loop of ten
  // spacings, and a short list is held at the minimum.
  const float wrapLength = std::max(SlotItemController::kMinimumWrapLength, -kItemSpacing * static_cast<float>(models.size()));
  float y = kPaylineY;
  for (const ISlotItemModel* model : models) {
    y += kItemSpacing;
    engine::GameObject* copy = engine::Instantiate(*slotItem, &GetTransform());
    auto* item = copy ? copy->GetComponent<SlotItemController>() : nullptr;
    if (!item) continue;
    copy->SetActive(true);
    copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    item->SetLocalPosition({0.0f, y});
    item->SetSlotItemIconSprite(model->SlotItemSprite());
    item->SlotItemID = model->SlotItemID();
    item->WrapLength = wrapLength;
    if (item->SlotItemID == kSkinRewardID) item->EnlargeSlotItem();
    m_slotItems.push_back(item);
  }
}

bool SlotRowController::SetResultItemModel(const ISlotItemModel& model) {
  for (SlotItemController* item : m_slotItems) {
    // Several copies may share an ID; the first one becomes the result.
    if (item->SlotItemID != model.SlotItemID()) continue;
    item->IsResult = true;
    item->SlotItemStoppedForResultEvent().Add(ItemStopped::Bind<&SlotRowController::HandleResultItemStopped>(this));
    m_resultItem = item;
    const engine::Vec2 resultPosition = item->LocalPosition();
    for (SlotItemController* other : m_slotItems) {
      const engine::Vec2 position = other->LocalPosition();
      // An item at the payline gets the result item's position as its end; the others, the result
      // included, keep their own.
      other->EndPosition = Approximately(position.y, kPaylineY) && other != item ? resultPosition : position;
    }
    return true;
  }
  engine::Log::Warning("Slot machine row: no item of '" + model.SlotItemID() + "' to stop on");
  return false;
}

void SlotRowController::StartRollingSlotItems() {
  for (SlotItemController* item : m_slotItems) item->StartRoll();
}

engine::Routine SlotRowController::RollSlotItems() {
  StartRollingSlotItems();
  co_await engine::WaitForSeconds{kRollSeconds};
  // This only permits the stop; the row counts as stopped once the item raises its event.
  if (m_resultItem) m_resultItem->ShouldShowResult = true;
}

void SlotRowController::HandleResultItemStopped() {
  for (SlotItemController* item : m_slotItems)
    if (item != m_resultItem) item->StopRoll();
  // Set before the event so that a listener can already clear the row.
  m_hasStopped = true;
  m_stoppedRolling.Raise();
}

void SlotRowController::DestroySlotItems() {
  if (!m_hasStopped) return;
  RemoveSlotItems();
  // Raised last, because a listener may refill this row during the call.
  m_rowCleared.Raise();
}

void SlotRowController::RemoveSlotItems() {
  // A RollSlotItems still waiting would otherwise mark the next spin's result too early.
  StopAllRoutines();
  for (SlotItemController* item : m_slotItems) {
    item->SlotItemStoppedForResultEvent().Remove(ItemStopped::Bind<&SlotRowController::HandleResultItemStopped>(this));
    GetGameObject().GetWorld().Destroy(&item->GetGameObject());
  }
  m_slotItems.clear();
  m_resultItem = nullptr;
  m_hasStopped = false;
}

}  // namespace yolkrise
