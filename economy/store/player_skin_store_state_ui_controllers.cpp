/*
 * Sets up the controls under the chosen skin, with one class for a skin that can be worn and one
 * for a locked skin. Choosing an item decides which controls show. Whether the video button can be
 * pressed is kept apart from that and asked again on each choice, when a rewarded ad loads and
 * after a failed video.
 */
#include "economy/store/player_skin_store_state_ui_controllers.hpp"

#include "core/facades/ads_manager.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/utility/enum_description_utility.hpp"
#include "core/skins/skin_store_prices.hpp"
#include "economy/store/skin_store_texts.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

void UsePlayerSkinStoreStateUIController::OnItemSelected(const IPlayerSkinStoreItem& item) {
  if (engine::ui::Button* button = m_useButton.Get())
    button->GetGameObject().SetActive(item.PlayerSkinStoreItemKey() != SaveFileAccessor::CurrentPlayerSkinKey());
}

// Loaded ads are heard only while this is enabled; one that loads in between is picked up by the
// next OnItemSelected, which asks again.
void UnlockPlayerSkinStoreStateUIController::OnEnable() {
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(
      AdLoadedObserver::Bind<&UnlockPlayerSkinStoreStateUIController::HandleRewardedAdLoaded>(this));
}

void UnlockPlayerSkinStoreStateUIController::OnDisable() {
  // Binds the same method and object as OnEnable, so that it matches the observer added there.
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(
      AdLoadedObserver::Bind<&UnlockPlayerSkinStoreStateUIController::HandleRewardedAdLoaded>(this));
}

void UnlockPlayerSkinStoreStateUIController::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage&) {
  RefreshWatchAdButton();
}

void UnlockPlayerSkinStoreStateUIController::RefreshWatchAdButton() {
  if (engine::ui::Button* button = m_watchAdButton.Get()) button->SetInteractable(vantrel::ads::AdsManager::IsRVAvailable());
}

void UnlockPlayerSkinStoreStateUIController::OnItemSelected(const IPlayerSkinStoreItem& item) {
  const std::string key = item.PlayerSkinStoreItemKey();
  const bool throughVideo = item.UnlockedThroughRV();
  const bool inPreview = SkinProgressionService::IsSkinIDInPreview(key);
  // Tells nothing by itself about a skin outside preview, so both uses below pair it with
  // inPreview.
  const bool expired = SkinProgressionService::GetSkinPreviewTimeLeftForSkinID(key) <= 0;
  if (engine::ui::Button* button = m_watchAdButton.Get()) {
    // A video skin gets this button and no slider. Of the others, a running preview gets neither,
    // an expired one the button, and a skin outside preview the slider.
    button->GetGameObject().SetActive(throughVideo || (inPreview && expired));
    RefreshWatchAdButton();
  }
  if (ProgressSlider* slider = m_progressSlider.Get()) {
    const bool shown = !throughVideo && !inPreview;
    slider->GetGameObject().SetActive(shown);
    if (shown) {
      // The maximum goes first, so that a progress of 3 out of 10 is set against this skin's range
      // and not the last one's.
      slider->SetMaxValue(static_cast<float>(item.PlayerSkinRequiredProgress()));
      slider->SetProgress(static_cast<float>(item.PlayerSkinProgress()));
    }
  }
  if (engine::ui::Button* buy = m_buyButton.Get()) {
    const bool purchasable = item.IsPlayerSkinPurchaseable();
    if (BaseTextComponent* price = m_priceText.Get()) {
      if (purchasable) price->SetLocalisedTextFormat(m_buyTextTerm, {std::int64_t{SkinStorePrice(item)}});
      price->GetGameObject().SetActive(purchasable);
    }
    buy->GetGameObject().SetActive(purchasable);
  }
  if (BaseTextComponent* condition = m_unlockConditionText.Get()) {
    // An expired preview has its own text. Otherwise the rule's description takes the required
    // amount as its argument, even during a running preview, when the slider is hidden.
    if (inPreview && expired)
      condition->SetLocalisedTextFormat(SkinStoreTexts::kPreviewWatchAds, {});
    else
      condition->SetLocalisedTextFormat(
          vantrel::runtime::EnumDescriptionUtility::GetDescription(item.PlayerSkinUnlockRuleType()),
          {std::int64_t{item.PlayerSkinRequiredProgress()}});
  }
}

}  // namespace yolkrise
