#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <optional>

#include "engine/routine/routine.hpp"
#include "services/monetisation/ads/ad_type_manager.hpp"

namespace vantrel::ads {

class BannerAdProvider;

/// The banner's cycle: walk the banner providers in registration order until one delivers,
/// show its banner, and after the refresh interval start the walk again. A fetch that does
/// not answer within 15 seconds counts as failed; a walk that ends without a banner waits 30
/// seconds. Its waits are routines on the global context, which end early once the manager
/// is gone. Each impression counts in the save file and goes to the analytics.
class BannerAdManager final : public AdTypeManager {
 public:
  static constexpr int kNoRefresh = std::numeric_limits<int>::max();
  static constexpr int kRetryDelaySeconds = 30;
  static constexpr int kFetchTimeoutSeconds = 15;

  BannerAdManager();
  ~BannerAdManager() override;

  int RefreshIntervalSeconds = 30;

  void StartShowingBannerAds();
  void StopShowingBannerAds();
  void ToggleBannerAdVisiblity(bool visible);
  bool IsShowingBannerAd() const;
  void Pause() override;
  void Resume() override;

  bool IsShowingBanners() const { return m_isShowingBanners; }
  AdProvider* CurrentlyFetchingProvider() const { return m_fetching; }
  BannerAdProvider* CurrentBanner() const { return m_currentBanner; }

 private:
  void ResetQueue();
  void RequestNext();
  void ScheduleRetry();
  void StartFetchTimeout();
  void ScheduleRefresh();
  void OnBannerLoaded(const AdResult& result);
  void OnBannerFailed(const AdResult& result);
  void OnBannerImpression(const std::string& network, double revenue, AdProvider* provider);
  void DestroyCurrentBanner();
  engine::Routine RetryRoutine(std::shared_ptr<bool> alive);
  engine::Routine FetchTimeoutRoutine(std::shared_ptr<bool> alive);
  engine::Routine RefreshRoutine(std::shared_ptr<bool> alive);
  /// Starts the routine on the global context; false (logged) without one.
  bool Start(engine::Routine routine);

  std::deque<AdProvider*> m_queue;
  AdProvider* m_fetching = nullptr;
  BannerAdProvider* m_currentBanner = nullptr;
  bool m_isShowingBanners = false;
  bool m_isHidden = false;
  bool m_fetchFinished = false;
  bool m_isRefreshScheduled = false;
  bool m_isFetchTimeoutRunning = false;
  bool m_isRetryScheduled = false;
  std::optional<int> m_refreshWait;  // taken from the interval the first time a refresh waits
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace vantrel::ads
