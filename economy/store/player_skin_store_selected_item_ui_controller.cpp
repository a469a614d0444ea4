#include "economy/store/player_skin_store_selected_item_ui_controller.hpp"

#include <utility>

#include "core/facades/skin_progression_service.hpp"
#include "economy/store/preview_countdown.hpp"

namespace yolkrise {

void PlayerSkinStoreSelectedItemUIController::Awake() {
  if (engine::ui::Button* button = m_useButton.Get()) button->OnClick().AddListener([this] { HandleUseButtonClick(); });
  if (engine::ui::Button* button = m_buyButton.Get()) button->OnClick().AddListener([this] { HandleBuyButtonClick(); });
  if (engine::ui::Button* button = m_watchRVButton.Get())
    button->OnClick().AddListener([this] { HandleWatchRVButtonPressed(); });
}

engine::Routine PlayerSkinStoreSelectedItemUIController::SetSelectedItem(PlayerSkinStoreItemHandle item) {
  if (engine::GameObject* timer = m_skinTimer.Get()) timer->SetActive(false);
  StopRoutine(m_timerRoutine);
  if (item == m_selectedItem) co_return;
  m_selectedItem = std::move(item);
  if (!m_selectedItem) co_return;
  RefreshStoryProgress();
  StartCountdown();
  const std::string key = m_selectedItem->PlayerSkinStoreItemKey();
  if (BaseTextComponent* name = m_nameText.Get()) name->SetLocalisedTextFormat(key, {});
  if (SkinPreviewImageComponent* preview = m_staticPreview.Get()) preview->ShowPlayerSkinIcon(key);
}

void PlayerSkinStoreSelectedItemUIController::RefreshStoryProgress() {
  // No skin carries a narrative yet, so there is never story progress to show.
  if (engine::ui::Image* icon = m_storyProgressIcon.Get()) icon->GetGameObject().SetActive(false);
  if (BaseTextComponent* text = m_storyProgressText.Get()) text->GetGameObject().SetActive(false);
}

void PlayerSkinStoreSelectedItemUIController::StartCountdown() {
  const std::string key = m_selectedItem->PlayerSkinStoreItemKey();
  if (!SkinProgressionService::IsSkinIDInPreview(key)) return;
  if (SkinProgressionService::GetSkinPreviewTimeLeftForSkinID(key) <= 0) {
    if (engine::GameObject* timer = m_skinTimer.Get()) timer->SetActive(false);
    return;
  }
  m_timerRoutine = StartRoutine(RunPreviewCountdown(key, m_skinTimer, m_timerText, {}));
}

}  // namespace yolkrise
