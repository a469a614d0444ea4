/*
 * Shows one chosen store item in large and passes button presses on as events carrying that item.
 * A new choice first stops the old countdown, then sets the story progress, the new countdown and
 * the name, and last the picture, the step that may wait for loading. The chosen item can change
 * during that wait, so the picture step checks it again before it touches the screen.
 */
#include "economy/store/player_skin_store_selected_item_ui_controller.hpp"

#include <string>
#include <utility>

#include "core/facades/quality_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/persistence/passive_narrative_progress.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "economy/store/preview_countdown.hpp"

namespace yolkrise {

void PlayerSkinStoreSelectedItemUIController::Awake() {
  // The handlers read the chosen item at the click, so these listeners, added once, serve every
  // later choice.
  if (engine::ui::Button* button = m_useButton.Get()) button->OnClick().AddListener([this] { HandleUseButtonClick(); });
  if (engine::ui::Button* button = m_buyButton.Get()) button->OnClick().AddListener([this] { HandleBuyButtonClick(); });
  if (engine::ui::Button* button = m_watchRVButton.Get())
    button->OnClick().AddListener([this] { HandleWatchRVButtonPressed(); });
}

engine::Routine PlayerSkinStoreSelectedItemUIController::SetSelectedItem(PlayerSkinStoreItemHandle item) {
  if (engine::GameObject* timer = m_skinTimer.Get()) timer->SetActive(false);
  // The old routine was given the same timer and text as the next one will be, so it must end
  // before StartCountdown or two countdowns would share one text.
  StopRoutine(m_timerRoutine);
  if (item == m_selectedItem) co_return;
  m_selectedItem = std::move(item);
  if (!m_selectedItem) co_return;
  RefreshStoryProgress();
  StartCountdown();
  const std::string key = m_selectedItem->PlayerSkinStoreItemKey();
  if (BaseTextComponent* name = m_nameText.Get()) name->SetLocalisedTextFormat(key, {});
  co_await ShowSkin(key);
}

// The key is taken by value, so the routine has its own copy to compare after the wait.
engine::Routine PlayerSkinStoreSelectedItemUIController::ShowSkin(std::string key) {
  vantrel::runtime::SkinnableDisplayComponent* display = m_skinDisplay.Get();
  engine::ui::ObjectImage* image = m_skinImage.Get();
  SkinPreviewImageComponent* still = m_staticPreview.Get();
  if (QualityService::UseAnimatedStoreItem() && display && image) {
    if (const auto skin = PlayerSkinDatabaseService::FindSkin(key)) co_await display->LoadDisplayAsync(skin.get(), false);
    // Another skin may have been chosen while this one loaded: that choice shows instead.
    if (!m_selectedItem || m_selectedItem->PlayerSkinStoreItemKey() != key) co_return;
    if (engine::GameObject* shown = display->CurrentDisplay()) {
      // One unit of the skin fills the picture's rectangle.
      const engine::Vec2 size = image->GetRectTransform()->SizeDelta();
      shown->GetTransform().SetLocalScale({size.x, size.y, 1.0f});
      image->SetTarget(shown);
      if (still) still->GetGameObject().SetActive(false);
      co_return;
    }
  }
  // Reached when animated items are off, a reference is unset or there is no object to show.
  // Clearing the target keeps the previous skin's object from staying in the picture beside the
  // still icon.
  if (image) image->SetTarget(nullptr);
  if (!still) co_return;
  still->GetGameObject().SetActive(true);
  // A house has no bird skin to show: its own icon stands in.
  const auto asset = m_selectedItem ? m_selectedItem->PlayerSkinStoreAsset() : nullptr;
  // A missing asset makes the cast give null, and an object of another skin type fails the second
  // test; both go on to the icon looked up by key.
  if (const auto* house = dynamic_cast<const YolkriseSkinnableObject*>(asset.get());
      house && house->SkinType() == vantrel::runtime::SkinnableObject::kHouseSkinType) {
    still->SetSprite(house->IconSprite);
    co_return;
  }
  still->ShowPlayerSkinIcon(key);
}

void PlayerSkinStoreSelectedItemUIController::RefreshStoryProgress() {
  // The icon and its "told/total" count stand only beside a skin that tells a story.
  const std::string key = m_selectedItem ? m_selectedItem->PlayerSkinStoreItemKey() : std::string();
  const bool hasStory = !key.empty() && PassiveNarrativeProgress::HasNarrativeForSkinID(key);
  if (engine::ui::Image* icon = m_storyProgressIcon.Get()) {
    // Hidden rather than left alone, so a skin without a story does not keep the last one's colour
    // and count. With 2 of 5 parts told, the text below reads 2/5.
    icon->GetGameObject().SetActive(hasStory);
    if (hasStory) icon->SetColor(StoryIconColors::StoryIconColorForState(PassiveNarrativeProgress::NarrativeProgressStateForSkinID(key)));
  }
  if (BaseTextComponent* text = m_storyProgressText.Get()) {
    text->GetGameObject().SetActive(hasStory);
    if (hasStory)
      text->SetText(std::to_string(PassiveNarrativeProgress::PassiveNarrativeUnlockProgressForSkinID(key)) + "/" +
                    std::to_string(PassiveNarrativeProgress::PassiveNarrativeProgressTotalForSkinID(key)));
  }
}

// Needs a selected item, which SetSelectedItem checks before calling. A skin outside preview
// returns with the timer still hidden from there.
void PlayerSkinStoreSelectedItemUIController::StartCountdown() {
  const std::string key = m_selectedItem->PlayerSkinStoreItemKey();
  if (!SkinProgressionService::IsSkinIDInPreview(key)) return;
  if (SkinProgressionService::GetSkinPreviewTimeLeftForSkinID(key) <= 0) {
    if (engine::GameObject* timer = m_skinTimer.Get()) timer->SetActive(false);
    return;
  }
  // The handle is kept so that the next choice can stop this countdown.
  m_timerRoutine = StartRoutine(RunPreviewCountdown(key, m_skinTimer, m_timerText, {}));
}

}  // namespace yolkrise
