#pragma once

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

 private:
  static inline IAdsLevelTracker* s_tracker = nullptr;
  static inline IAdsOffers* s_offers = nullptr;
};

}  // namespace vantrel::ads
