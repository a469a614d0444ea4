#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/facades/ads_manager.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"

namespace yolkrise {

/// The game's advert policy behind the `AdsManager` facade: it hears what happens in the
/// game (a level begins, starts or is finished, a death, the application leaving and coming
/// back), keeps the counters and clocks of the advert rules, decides when an interstitial
/// shows, shows rewarded videos and the interstitials in their place, reports each to the
/// analytics, pauses the music while an advert is up and switches formats off after a
/// purchase. Inert (no adverts, every answer no) until `Initialise`. Two rule sets: the old
/// one for the countries of `CountriesForOldAdSystem`, the new one elsewhere. Main thread.
class AdsPolicy final : public vantrel::ads::IAdsLevelTracker, public vantrel::ads::IAdsOffers {
 public:
  using Clock = std::chrono::system_clock;
  using InterstitialReadiness = vantrel::ads::InterstitialReadiness;

  static constexpr const char* kMultiTaskDateInitialKey = "MultiTaskDateInitial";
  static constexpr const char* kMultiTaskInitialTimeCompletedKey = "MultiTaskInitialTimeCompleted";
  /// What a level-complete requirement below 1 becomes: the decision divides by it.
  static constexpr std::int32_t kFallbackLevelCompleteRequirement = 10;

  AdsPolicy();
  ~AdsPolicy() override;
  AdsPolicy(const AdsPolicy&) = delete;
  AdsPolicy& operator=(const AdsPolicy&) = delete;

  /// The policy of the running advert layer, for the layers above it; null while none is
  /// registered.
  static AdsPolicy* Registered() { return dynamic_cast<AdsPolicy*>(vantrel::ads::AdsManager::Tracker()); }

  /// Starts the rules with the ad layer; the first launch records its moment.
  void Initialise(const std::shared_ptr<vantrel::ads::VantadsFeature>& feature, bool useNewAdSystem);

  // ---- IAdsLevelTracker
  bool DidBeginLevel() override;
  void DidStartLevel() override;
  void DidPlayerDie() override;
  void DidFinishLevel() override;
  void DidPause() override;
  void DidResume() override;
  void SetSkipNextInterstitial() override { m_skipNextInterstitial = true; }
  InterstitialReadiness ShouldShowInterstitial(std::int32_t levelsFinished, bool didClearLevel,
                                               bool skipDeathCheck) override;
  bool IsInterstitialAvailable() const override;
  bool IsInterstitialAdAvailable(std::int32_t priority, bool orHigher) const override;
  bool IsShowingAd() const override { return m_isShowingAd; }
  void DisableAds() override;
  void DisableAdsFromIAP() override;
  void DisableAdsFromCredits() override { DisableAdsFromIAP(); }

  // ---- IAdsOffers
  bool IsRVAvailable() const override;
  bool IsRVAdAvailable(std::int32_t priority, bool orHigher) const override;
  bool IsAdsAvailable() const override { return IsInterstitialAvailable() || IsRVAvailable(); }
  void ShowRV(std::string_view placement, Callback onSuccess, Callback onFailure, std::string_view levelPieceId) override;
  void ShowInterstitialForRV(std::string_view placement, Callback onSuccess, Callback onFailure) override;
  bool IsBannerAdActive() const override;
  void StartShowingBannerAds() override;
  void StopShowingBannerAds() override;
  void ToggleBannerAdsVisibility(bool visible) override;

  // ---- state, for the screens and the tests
  std::int32_t GamesSinceLastInterstitial() const { return m_gamesSinceLastInterstitial; }
  std::int32_t LevelPlaySeconds() const { return m_levelPlaySeconds; }
  std::int32_t PlayerDeathCount() const { return m_playerDeathCount; }
  double LastAdTime() const { return m_lastAdTime; }
  bool SkipNextInterstitial() const { return m_skipNextInterstitial; }
  bool IsDeathAdDue() const { return m_isDeathAdDue; }
  bool UseNewAdSystem() const { return m_useNewAdSystem; }

 private:
  vantrel::ads::VantadsFeature* Feature() const { return m_feature.lock().get(); }
  bool ShowInterstitial(const std::string& placement);
  bool IsLevelCompleteRuleMet(std::int32_t levelsFinished, bool didClearLevel) const;
  bool CheckDeathAd(bool skipDeathCheck);
  bool IsDeathAdRuleMet() const;
  void AccumulateLevelPlayTime();
  bool HasBeenAwayLongEnough(std::int32_t requirement) const;
  bool CanShowMultitaskInterstitial();
  bool IsMultitaskInitialPeriodOver() const;
  /// The first-launch moment; a missing or unreadable one is written afresh with now.
  Clock::time_point FirstLaunchMoment() const;
  void DisableAdFormat(vantrel::ads::AdFormat format);
  void SkipNextInterstitialAfterPlacement(std::string_view placement);
  void ShowForReward(bool rewardedVideo, std::string_view placement, Callback onSuccess, Callback onFailure,
                     std::string_view levelPieceId);
  /// The callback, run only while this policy exists.
  template <class F>
  auto Guarded(F f) const;

  std::weak_ptr<vantrel::ads::VantadsFeature> m_feature;
  std::int32_t m_gamesSinceLastInterstitial = 0;
  std::int32_t m_levelPlaySeconds = 0;
  std::int32_t m_playerDeathCount = 0;
  double m_lastAdTime = 0.0;
  Clock::time_point m_lastInterstitialUtcTime{};
  Clock::time_point m_backgroundUtcTime{};
  Clock::time_point m_playSegmentStartUtcTime{};
  bool m_isFirstLevelBegin = false;
  bool m_isShowingAd = false;
  bool m_skipNextInterstitial = false;
  bool m_isDeathAdDue = false;
  bool m_useNewAdSystem = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

template <class F>
auto AdsPolicy::Guarded(F f) const {
  return [alive = std::weak_ptr<bool>(m_alive), f = std::move(f)](const auto&... args) {
    if (!alive.expired()) f(args...);
  };
}

}  // namespace yolkrise
