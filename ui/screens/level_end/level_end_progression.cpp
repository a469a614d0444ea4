/*
 * Shared steps for the level-end screens' progression display: Prepare shrinks it, PopIn grows it
 * and then advances the segment, and Stop ends the growth early.
 */
#include "ui/screens/level_end/level_end_progression.hpp"

#include "core/facades/ads_manager.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/settings_data.hpp"
#include "core/utility/tween_animation_utility.hpp"

namespace yolkrise {

using vantrel::runtime::TweenAnimationUtility;

bool LevelEndProgression::IsRewardedVideoOffered() {
  const SettingsData* settings = SaveFileAccessor::SettingsData();
  // A buyer needs the rewarded-advert setting on. Missing settings data counts as off, so no video
  // is offered then.
  if (SaveFileAccessor::DidPurchaseRemoveAds() && !(settings && settings->RewardedAdsToggled)) return false;
  return vantrel::ads::AdsManager::IsRVAvailable();
}

void LevelEndProgression::Prepare(LevelProgressionUIController& display) {
  display.SetActive(true, false);
  display.GetTransform().SetLocalScale({kPopInStartScale, kPopInStartScale, 0.0f});
  display.SetupForEndLevel();
}

void LevelEndProgression::Hide(LevelProgressionUIController* display) {
  if (display) display->SetActive(false, false);
}

engine::Routine LevelEndProgression::PopIn(engine::Ref<LevelProgressionUIController> display) {
  co_await engine::WaitForSeconds{kPopInDelay};
  // The reference is resolved again after each wait, since the display may be gone by then. The
  // bounce runs on its own, so the next wait of equal length lets it finish, putting the segment's
  // step about 0.5 seconds after the start.
  if (LevelProgressionUIController* d = display.Get()) TweenAnimationUtility::AnimateScaleBounce(&d->GetTransform(), 1.0f, kPopInDuration);
  co_await engine::WaitForSeconds{kPopInDuration};
  if (LevelProgressionUIController* d = display.Get()) d->AnimateCurrentSegmentProgress();
}

void LevelEndProgression::Stop(LevelProgressionUIController* display) {
  if (display) TweenAnimationUtility::StopAnimate(&display->GetTransform());
}

}  // namespace yolkrise
