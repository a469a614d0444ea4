#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace vantrel::ads {

/// What the advert layer learns of a run for its interstitial rules.
class IAdsLevelTracker {
 public:
  virtual ~IAdsLevelTracker() = default;
  virtual void DidStartLevel() = 0;
  virtual void DidPlayerDie() = 0;
  virtual void DidFinishLevel() {}
  /// A level was loaded; true when an interstitial was shown for it.
  virtual bool DidBeginLevel() { return false; }
};

/// The interstitial decision: why an interstitial would or would not be shown now.
enum class InterstitialReadiness : std::int32_t { NoFill = 0, ConditionsNotMet = 1, Ready = 2, Unknown = 3 };

/// The rewarded videos and the interstitials shown in their place, and the banner.
class IAdsOffers {
 public:
  using Callback = std::function<void()>;

  virtual ~IAdsOffers() = default;
  virtual bool IsRVAvailable() const = 0;
  /// Calls `reward` once the reward is earned, `failure` when the video fails (at once when
  /// none can be shown). `extra` is reported with the advert.
  virtual void ShowRV(std::string_view placement, Callback reward, Callback failure, std::string_view extra) = 0;
  /// The same with an interstitial: `completion` runs when it was watched.
  virtual void ShowInterstitialForRV(std::string_view placement, Callback completion, Callback failure) = 0;
  virtual void ToggleBannerAdsVisibility(bool /*visible*/) {}

  /// What the analytics ask of the advert layer.
  virtual InterstitialReadiness ShouldShowInterstitial(std::int32_t /*levelsFinished*/, bool /*didClearLevel*/,
                                                       bool /*skipDeathCheck*/) const {
    return InterstitialReadiness::NoFill;
  }
  /// Whether an advert is ready among the providers of at least (or exactly) this priority.
  virtual bool IsInterstitialAdAvailable(std::int32_t /*priority*/, bool /*orHigher*/) const { return false; }
  virtual bool IsRVAdAvailable(std::int32_t /*priority*/, bool /*orHigher*/) const { return false; }
  /// An advert is on screen.
  virtual bool IsShowingAd() const { return false; }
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

  static bool IsRVAvailable() { return s_offers && s_offers->IsRVAvailable(); }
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
  static InterstitialReadiness ShouldShowInterstitial(std::int32_t levelsFinished, bool didClearLevel,
                                                      bool skipDeathCheck) {
    return s_offers ? s_offers->ShouldShowInterstitial(levelsFinished, didClearLevel, skipDeathCheck)
                    : InterstitialReadiness::NoFill;
  }
  static bool IsInterstitialAdAvailable(std::int32_t priority, bool orHigher) {
    return s_offers && s_offers->IsInterstitialAdAvailable(priority, orHigher);
  }
  static bool IsRVAdAvailable(std::int32_t priority, bool orHigher) {
    return s_offers && s_offers->IsRVAdAvailable(priority, orHigher);
  }
  static bool IsShowingAd() { return s_offers && s_offers->IsShowingAd(); }

 private:
  static inline IAdsLevelTracker* s_tracker = nullptr;
  static inline IAdsOffers* s_offers = nullptr;
};

}  // namespace vantrel::ads
