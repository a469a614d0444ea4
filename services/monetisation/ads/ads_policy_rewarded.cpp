// The rewarded half of the advert policy: rewarded videos, the interstitials shown in their
// place, the banner calls and the switching off of formats.
#include <array>
#include <string_view>

#include "core/facades/sound_service.hpp"
#include "services/monetisation/ad_impression_counter.hpp"
#include "services/monetisation/ads/ads_disabled_message.hpp"
#include "services/monetisation/ads/ads_policy.hpp"
#include "services/monetisation/ads/ads_policy_support.hpp"
#include "services/monetisation/ads/advert_reports.hpp"
#include "services/monetisation/analytics/rewarded_video_watch_counter.hpp"

namespace yolkrise {

using namespace ads_policy;
using vantrel::ads::AdFormat;
using vantrel::ads::AdResult;

namespace {

// A rewarded advert for one of these makes the next level-begin or resume interstitial be skipped.
constexpr std::array<std::string_view, 5> kSkipAfterPlacements = {"game_complete", "limited_rv_skin", "slot_machine",
                                                                   "skip_level", "rv_points"};

}  // namespace

// Only an exact match sets the flag: "slot_machine" does, "death" does not. Other placements leave
// the flag as it was and never clear it.
void AdsPolicy::SkipNextInterstitialAfterPlacement(std::string_view placement) {
  for (std::string_view skipping : kSkipAfterPlacements)
    if (placement == skipping) m_skipNextInterstitial = true;
}

bool AdsPolicy::IsRVAvailable() const {
  const vantrel::ads::VantadsFeature* feature = Feature();
  return feature && feature->IsRewardedVideoAdAvailable();
}

bool AdsPolicy::IsRVAdAvailable(std::int32_t priority, bool orHigher) const {
  const vantrel::ads::VantadsFeature* feature = Feature();
  return feature && feature->IsRewardedVideoAvailable(priority, orHigher ? vantrel::ads::PreloadedAdManager::kThisPriorityOrBetter : 0);
}

void AdsPolicy::ShowRV(std::string_view placement, Callback onSuccess, Callback onFailure, std::string_view levelPieceId) {
  ShowForReward(true, placement, std::move(onSuccess), std::move(onFailure), levelPieceId);
}

void AdsPolicy::ShowInterstitialForRV(std::string_view placement, Callback onSuccess, Callback onFailure) {
  ShowForReward(false, placement, std::move(onSuccess), std::move(onFailure), {});
}

// A rewarded video, or an interstitial in its place: the same handling but for the feature's
// calls, the analytics handlers and the counter in the save file. Nothing of the interstitial
// rules moves.
void AdsPolicy::ShowForReward(bool rewardedVideo, std::string_view placementView, Callback onSuccess,
                              Callback onFailure, std::string_view levelPieceView) {
  // With no feature or no loaded advert, onFailure runs at once, before this method returns.
  // Nothing is reported, the music keeps playing and the skip flag is untouched.
  vantrel::ads::VantadsFeature* feature = Feature();
  const bool available =
      feature && (rewardedVideo ? feature->IsRewardedVideoAdAvailable() : feature->IsInterstitialAdAvailable());
  if (!available) {
    if (onFailure) onFailure();
    return;
  }
  // Copied because the views may point to text that is gone by the time the callbacks run.
  const std::string placement(placementView);
  const std::string levelPieceId(levelPieceView);
  // Captures by value, since the handlers that hold it outlive this call. Attempts and failures go
  // out with an empty level piece; only the impression of a rewarded video carries it.
  const auto report = [rewardedVideo, placement](const AdResult& r, AdvertReports::State state,
                                                 const std::string& error) {
    if (rewardedVideo)
      AdvertReports::RewardedVideo(r.Provider, state, placement, error, "");
    else
      AdvertReports::Interstitial(r.Provider, state, placement, error);
  };
  // Paused before the request, so success and failure must each resume it.
  SoundService::PauseBGM();
  // The skip flag is set as soon as the advert is up, so it is already in place when onSuccess
  // runs.
  auto shown = Guarded([this, placement, report](const AdResult& r) {
    report(r, AdvertReports::State::Attempt, "");
    m_isShowingAd = true;
    SkipNextInterstitialAfterPlacement(placement);
  });
  // onSuccess runs while m_isShowingAd is still set. If it begins a level, DidBeginLevel uses up
  // the skip flag; setting the flag again afterwards keeps the next interstitial skipped too.
  auto success = Guarded([this, rewardedVideo, placement, onSuccess](const AdResult&) {
    CountInSaveFile(rewardedVideo ? &AdImpressionData::TotalRVImpressions : &AdImpressionData::TotalInterstitialImpressions);
    // Only a video watched to its reward counts towards the watch milestones.
    if (rewardedVideo) RewardedVideoWatchCounter::HandleRVCompleted();
    if (onSuccess) onSuccess();
    m_isShowingAd = false;
    SkipNextInterstitialAfterPlacement(placement);
    // The seconds requirement of the old rule set counts on from here: with a reward at game clock
    // 300 and a requirement of 60, it is met only after 360. The game count and the
    // last-interstitial time stay as they are.
    m_lastAdTime = GameClockNow();
    SoundService::UnpauseBGM();
  });
  // Takes back the skip that the shown handler may have set. It also clears one requested through
  // SetSkipNextInterstitial.
  auto failure = Guarded([this, report, onFailure](const AdResult& r) {
    report(r, AdvertReports::State::Fail, ErrorText(r));
    if (onFailure) onFailure();
    m_isShowingAd = false;
    m_skipNextInterstitial = false;
    SoundService::UnpauseBGM();
  });
  // Captures no policy state, yet Guarded still drops the report once the policy is gone.
  auto impression = Guarded([rewardedVideo, placement, levelPieceId](const std::string& network, double revenue,
                                                                     vantrel::ads::AdProvider* provider) {
    if (rewardedVideo)
      AdvertReports::RewardedImpression(network, revenue, placement, provider, levelPieceId);
    else
      AdvertReports::InterstitialImpression(network, revenue, placement, provider);
  });
  // The handlers go in the order shown, success, failure, impression; both calls take the same
  // four.
  if (rewardedVideo)
    feature->ShowRewardedVideoAd(std::move(shown), std::move(success), std::move(failure), std::move(impression));
  else
    feature->ShowInterstitialAd(std::move(shown), std::move(success), std::move(failure), std::move(impression));
}

bool AdsPolicy::IsBannerAdActive() const {
  const vantrel::ads::VantadsFeature* feature = Feature();
  return feature && feature->IsBannerAdActive();
}

void AdsPolicy::StartShowingBannerAds() {
  if (vantrel::ads::VantadsFeature* feature = Feature()) feature->StartShowingBannerAds();
}

void AdsPolicy::StopShowingBannerAds() {
  if (vantrel::ads::VantadsFeature* feature = Feature()) feature->StopShowingBannerAds();
}

void AdsPolicy::ToggleBannerAdsVisibility(bool visible) {
  if (vantrel::ads::VantadsFeature* feature = Feature()) feature->ToggleBannerAdVisiblity(visible);
}

// Does nothing once the feature is gone, while the callers still notify their observers.
void AdsPolicy::DisableAdFormat(AdFormat format) {
  if (vantrel::ads::VantadsFeature* feature = Feature()) feature->DisableAds(format);
}

// Switches off rewarded videos too, unlike DisableAdsFromIAP. Observers hear of it last, when the
// formats have already been switched off.
void AdsPolicy::DisableAds() {
  DisableAdFormat(AdFormat::RewardedVideo);
  DisableAdFormat(AdFormat::Interstitial);
  DisableAdFormat(AdFormat::Banner);
  vantrel::ads::AdsDisabledMessage::NotifyObservers(true);
}

// Rewarded videos stay on, since the player chooses to watch them. DidBeginLevel calls this at
// every level begin after the purchase, so observers must cope with repeated messages.
void AdsPolicy::DisableAdsFromIAP() {
  DisableAdFormat(AdFormat::Interstitial);
  DisableAdFormat(AdFormat::Banner);
  vantrel::ads::AdsDisabledMessage::NotifyObservers(true);
}

}  // namespace yolkrise
