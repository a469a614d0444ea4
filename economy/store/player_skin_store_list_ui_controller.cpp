/*
 * Fills and refreshes a grid of store items. A load first makes or resets an item for each
 * eligible skin, then updates the unlocked count, and a frame later loads the pictures in turn,
 * each waiting for the one before. The stored list of items ties these steps together: its size
 * gives the next free cell and its order is the loading order. Null handles are skipped before an
 * item is made, so the other methods dereference the stored ones without a check.
 */
#include "economy/store/player_skin_store_list_ui_controller.hpp"

#include <algorithm>

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "economy/store/equipped_skin_helper.hpp"
#include "economy/store/skin_store_texts.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/instantiate.hpp"

namespace yolkrise {

void PlayerSkinStoreListUIController::OnDisable() { CurrentUnlockedSkinsFacade::RemoveSkinsFromCurrentUnlockedSkins(); }

// A disabled skin is left out even when unlocked; a secret one gets in once it is unlocked or
// while it is in preview.
bool PlayerSkinStoreListUIController::IsShown(const IPlayerSkinStoreItem& item) const {
  if (!item.IsEnabledForStore()) return false;
  return !item.IsSecretSkin() || item.IsUnlocked() || SkinProgressionService::IsSkinIDInPreview(item.PlayerSkinStoreItemKey());
}

// Matches by object address, not by key, so callers must pass the same store item object that the
// grid was loaded with.
PlayerSkinStoreItemUIController* PlayerSkinStoreListUIController::ControllerFor(const IPlayerSkinStoreItem& item) const {
  for (const auto& [storeItem, controller] : m_items)
    if (storeItem.get() == &item) return controller.Get();
  return nullptr;
}

PlayerSkinStoreItemUIController* PlayerSkinStoreListUIController::MakeItem(const PlayerSkinStoreItemHandle& item) {
  PlayerSkinStoreItemUIController* original = m_itemTemplate.Get();
  engine::ui::RectTransform* content = m_content.Get();
  if (!original || !content) return nullptr;
  engine::GameObject* made = engine::Instantiate(original->GetGameObject(), &content->GetGameObject().GetTransform());
  auto* controller = made ? made->GetComponent<PlayerSkinStoreItemUIController>() : nullptr;
  if (!controller) return nullptr;
  made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // Row by row from the top left of the content, which grows to hold every row.
  const int index = static_cast<int>(m_items.size());
  // At least one column keeps the division and remainder below defined. With 3 columns of 180 by
  // 200, index 4 falls in column 1, row 1: its position is (270, -300), the middle of that cell,
  // and the content becomes 400 high.
  const int columns = std::max(1, m_columns);
  if (auto* rect = made->GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition({m_cellSize.x * (static_cast<float>(index % columns) + 0.5f),
                               -m_cellSize.y * (static_cast<float>(index / columns) + 0.5f)});
  const int rows = index / columns + 1;
  content->SetSizeDelta({content->SizeDelta().x, m_cellSize.y * static_cast<float>(rows)});
  controller->SetToggleGroup(m_toggleGroup.Get());
  controller->SetStoreItem(item);
  // Reads m_onSelected when the event is raised, so items kept from an earlier load call the
  // latest callback.
  controller->Selected().Add([this](PlayerSkinStoreItemUIController& selected) {
    if (m_onSelected) m_onSelected(selected);
  });
  made->SetActive(true);
  m_items.emplace_back(item, engine::Ref<PlayerSkinStoreItemUIController>(controller));
  return controller;
}

engine::Routine PlayerSkinStoreListUIController::LoadContents(std::vector<PlayerSkinStoreItemHandle> items,
                                                              PlayerSkinStoreItemHandle selected,
                                                              std::string sortingLayer, int sortingOrder,
                                                              ItemSelectedCallback onSelected) {
  m_onSelected = std::move(onSelected);
  for (const PlayerSkinStoreItemHandle& item : items) {
    if (!item || !IsShown(*item)) continue;
    if (PlayerSkinStoreItemUIController* existing = ControllerFor(*item)) {
      existing->Reset();
      continue;
    }
    MakeItem(item);
  }
  UpdateUnlockedSkinProgression();
  co_await engine::NextFrame();
  // By index: an item made meanwhile by a later opening is loaded by that one.
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    // Copied, because m_items may grow and move its entries while the co_await below is suspended.
    const engine::Ref<PlayerSkinStoreItemUIController> controller = m_items[i].second;
    if (!controller.Get()) continue;
    co_await controller.Get()->LoadStoreItemDisplay(sortingLayer, sortingOrder);
    if (selected && m_items[i].first == selected) SetSelectedItem(selected.get());
  }
}

void PlayerSkinStoreListUIController::SetSelectedItem(const IPlayerSkinStoreItem*) {
  // All marks are worked out again, so the skin worn before loses its mark in the same pass that
  // marks the new one.
  for (const auto& [storeItem, controller] : m_items)
    if (PlayerSkinStoreItemUIController* item = controller.Get()) item->SetSelected(EquippedSkinHelper::IsActive(*storeItem));
}

void PlayerSkinStoreListUIController::UpdateUnlockedSkinProgression() {
  // The total is the items made, not all skins: when a secret skin is unlocked and the grid loads
  // again, 2 of 5 becomes 3 of 6.
  const auto unlocked = std::count_if(m_items.begin(), m_items.end(), [](const auto& entry) { return entry.first->IsUnlocked(); });
  if (BaseTextComponent* text = m_progressionText.Get())
    text->SetLocalisedTextFormat(SkinStoreTexts::kCompletionProgress,
                                 {std::int64_t{unlocked}, static_cast<std::int64_t>(m_items.size())});
}

}  // namespace yolkrise
