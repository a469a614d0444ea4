#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "core/runtime/static_slot.hpp"

namespace vantrel::ads {

/// The answer of the interstitial decision.
enum class InterstitialReadiness : std::int32_t {
  NoFill = 0,  // no interstitial is loaded
  ConditionsNotMet = 1,
  Ready = 2,
  Unknown = 3,
};

/// What the advert layer learns of a run for its interstitial rules, and its interstitial
/// queries.
class IAdsLevelTracker {
 public:
  virtual ~IAdsLevelTracker() = default;
  virtual void DidStartLevel() = 0;
  virtual void DidPlayerDie() = 0;
  virtual void DidFinishLevel() {}
  /// A level was loaded; true when an interstitial was shown for it.
  virtual bool DidBeginLevel() { return false; }
  /// The application goes to the background, and comes back.
  virtual void DidPause() {}
  virtual void DidResume() {}
  /// The next level-begin or resume interstitial is skipped.
  virtual void SetSkipNextInterstitial() {}
  virtual InterstitialReadiness ShouldShowInterstitial(std::int32_t /*levelsFinished*/, bool /*didClearLevel*/,
                                                       bool /*skipDeathCheck*/) {
    return InterstitialReadiness::NoFill;
  }
  virtual bool IsInterstitialAvailable() const { return false; }
  virtual bool IsInterstitialAdAvailable(std::int32_t /*priority*/, bool /*orHigher*/) const { return false; }
  virtual bool IsShowingAd() const { return false; }
  /// Every format off; interstitials and banners off after a purchase or a credit.
  virtual void DisableAds() {}
  virtual void DisableAdsFromIAP() {}
  virtual void DisableAdsFromCredits() {}
};

/// The rewarded videos and the interstitials shown in their place, and the banner.
class IAdsOffers {
 public:
  using Callback = std::function<void()>;

  virtual ~IAdsOffers() = default;
  virtual bool IsRVAvailable() const = 0;
  /// Calls `reward` once the reward is earned, `failure` when the video fails (at once when
  /// none can be shown). `extra` (the level piece) is reported with the advert.
  virtual void ShowRV(std::string_view placement, Callback reward, Callback failure, std::string_view extra) = 0;
  /// The same with an interstitial: `completion` runs when it was watched.
  virtual void ShowInterstitialForRV(std::string_view placement, Callback completion, Callback failure) = 0;
  virtual void ToggleBannerAdsVisibility(bool /*visible*/) {}
  virtual bool IsRVAdAvailable(std::int32_t /*priority*/, bool /*orHigher*/) const { return false; }
  /// An interstitial or a rewarded video is loaded.
  virtual bool IsAdsAvailable() const { return false; }
  virtual bool IsBannerAdActive() const { return false; }
  virtual void StartShowingBannerAds() {}
  virtual void StopShowingBannerAds() {}
};

/// The advert layer's facade as far as the core and the gameplay call it. While no advert
/// layer is registered nothing is available, and an offer reports its failure at once, so
/// that no caller waits for an advert that never comes.
class AdsManager {
 public:
  using Callback = IAdsOffers::Callback;

  /// The advert layer registers its tracker; null unregisters it.
  static void Register(IAdsLevelTracker* tracker) { s_tracker = tracker; }
  /// The advert layer registers its offers; null unregisters them.
  static void RegisterOffers(IAdsOffers* offers) { s_offers = offers; }
  /// The registered tracker; null while none is.
  static IAdsLevelTracker* Tracker() { return s_tracker; }

  static bool DidBeginLevel() { return s_tracker && s_tracker->DidBeginLevel(); }
  static void DidStartLevel() {
    if (s_tracker) s_tracker->DidStartLevel();
  }
  static void DidPlayerDie() {
    if (s_tracker) s_tracker->DidPlayerDie();
  }
  static void DidFinishLevel() {
    if (s_tracker) s_tracker->DidFinishLevel();
  }
  static void DidPause() {
    if (s_tracker) s_tracker->DidPause();
  }
  static void DidResume() {
    if (s_tracker) s_tracker->DidResume();
  }
  static void SetSkipNextInterstitial() {
    if (s_tracker) s_tracker->SetSkipNextInterstitial();
  }
  static InterstitialReadiness ShouldShowInterstitial(std::int32_t levelsFinished, bool didClearLevel,
                                                      bool skipDeathCheck) {
    return s_tracker ? s_tracker->ShouldShowInterstitial(levelsFinished, didClearLevel, skipDeathCheck)
                     : InterstitialReadiness::NoFill;
  }
  static bool IsInterstitialAvailable() { return s_tracker && s_tracker->IsInterstitialAvailable(); }
  static bool IsInterstitialAdAvailable(std::int32_t priority, bool orHigher) {
    return s_tracker && s_tracker->IsInterstitialAdAvailable(priority, orHigher);
  }
  static bool IsShowingAd() { return s_tracker && s_tracker->IsShowingAd(); }
  static void DisableAds() {
    if (s_tracker) s_tracker->DisableAds();
  }
  static void DisableAdsFromIAP() {
    if (s_tracker) s_tracker->DisableAdsFromIAP();
  }
  static void DisableAdsFromCredits() {
    if (s_tracker) s_tracker->DisableAdsFromCredits();
  }

  static bool IsRVAvailable() { return s_offers && s_offers->IsRVAvailable(); }
  static bool IsRVAdAvailable(std::int32_t priority, bool orHigher) {
    return s_offers && s_offers->IsRVAdAvailable(priority, orHigher);
  }
  static bool IsAdsAvailable() { return s_offers && s_offers->IsAdsAvailable(); }
  static void ShowRV(std::string_view placement, Callback reward, Callback failure, std::string_view extra = {}) {
    if (s_offers)
      s_offers->ShowRV(placement, std::move(reward), std::move(failure), extra);
    else if (failure)
      failure();
  }
  static void ShowInterstitialForRV(std::string_view placement, Callback completion, Callback failure) {
    if (s_offers)
      s_offers->ShowInterstitialForRV(placement, std::move(completion), std::move(failure));
    else if (failure)
      failure();
  }
  static void ToggleBannerAdsVisibility(bool visible) {
    if (s_offers) s_offers->ToggleBannerAdsVisibility(visible);
  }
  static bool IsBannerAdActive() { return s_offers && s_offers->IsBannerAdActive(); }
  static void StartShowingBannerAds() {
    if (s_offers) s_offers->StartShowingBannerAds();
  }
  static void StopShowingBannerAds() {
    if (s_offers) s_offers->StopShowingBannerAds();
  }

 private:
  static inline vantrel::runtime::StaticSlot<IAdsLevelTracker*> s_tracker;
  static inline vantrel::runtime::StaticSlot<IAdsOffers*> s_offers;
};

}  // namespace vantrel::ads
