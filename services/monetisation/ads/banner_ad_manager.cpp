/*
 * Runs the banner cycle as a chain of requests, answers and timed waits. RequestNext asks the
 * provider at the front of m_queue; the answer comes back through OnBannerLoaded, which shows the
 * banner and schedules a refresh, or OnBannerFailed, which drops that provider and moves on.
 * m_fetching names the provider whose answer is awaited, so an answer from another one is turned
 * away. The queue holds plain pointers into Providers(), which must outlive the walk. One flag per
 * kind of wait keeps a second routine of that kind from starting while the first runs.
 */
#include "services/monetisation/ads/banner_ad_manager.hpp"

#include <algorithm>

#include "core/facades/error_logger.hpp"
#include "core/features/global_context.hpp"
#include "core/logging/log_utility.hpp"
#include "services/monetisation/ad_impression_counter.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

namespace vantrel::ads {

using runtime::LogUtility;

BannerAdManager::BannerAdManager() = default;

BannerAdManager::~BannerAdManager() { *m_alive = false; }

// The result goes straight into the caller's "running" or "scheduled" flag, so a wait that could
// not start leaves its flag false and a later call may try again.
bool BannerAdManager::Start(engine::Routine routine) {
  features::IContext* context = features::GlobalContext::Get();
  if (!context) {
    LogUtility::Warning("Banner Ad Manager: no global context to wait on; the banner cycle stops");
    return false;
  }
  context->StartRoutine(std::move(routine));
  return true;
}

void BannerAdManager::StartShowingBannerAds() {
  m_isShowingBanners = true;
  ResetQueue();
  RequestNext();
}

void BannerAdManager::StopShowingBannerAds() {
  // Clearing the flag is what ends the cycle: waits already started are not cancelled, but when
  // they wake, RequestNext sees the flag and asks for nothing.
  m_isShowingBanners = false;
  for (const auto& provider : Providers()) provider->DestroyAd();
  DestroyCurrentBanner();
}

void BannerAdManager::ToggleBannerAdVisiblity(bool visible) {
  // Remembered even without a current banner, so that one arriving later stays unshown until it is
  // made visible.
  m_isHidden = !visible;
  if (m_currentBanner) m_currentBanner->Hide(!visible);
}

bool BannerAdManager::IsShowingBannerAd() const { return m_currentBanner && m_currentBanner->IsShowing(); }

void BannerAdManager::Pause() {
  for (const auto& provider : Providers()) provider->Pause();
}

void BannerAdManager::Resume() {
  for (const auto& provider : Providers()) provider->Resume();
}

void BannerAdManager::ResetQueue() {
  m_queue.clear();
  for (const auto& provider : Providers()) m_queue.push_back(provider.get());
}

void BannerAdManager::RequestNext() {
  if (!m_isShowingBanners) return;
  if (m_queue.empty()) {
    LogUtility::Warning("No banner ads providers.");
    ScheduleRetry();
    return;
  }
  // The provider stays at the front of the queue while it is asked; OnBannerFailed pops it.
  m_fetching = m_queue.front();
  m_fetching->Load([this](const AdResult& r) { OnBannerLoaded(r); }, [this](const AdResult& r) { OnBannerFailed(r); });
  m_fetchFinished = false;
  StartFetchTimeout();
}

void BannerAdManager::OnBannerLoaded(const AdResult& result) {
  LogUtility::Verbose("Banner Ad Manager: On Ad Received");
  if (!m_isShowingBanners) return;
  AdProvider* provider = result.Provider;
  auto* banner = dynamic_cast<BannerAdProvider*>(provider);
  if (!provider) return LogUtility::Error("Error: expecting provider to be non-null");
  if (!provider->IsReady()) return LogUtility::Error("Error: expecting a ready ad provider here.");
  if (provider != m_fetching) return LogUtility::Error("Loaded wrong ad provider");
  if (!banner) return LogUtility::Error("Error: expecting a banner ad provider here");
  m_fetchFinished = true;
  m_fetching = nullptr;
  m_currentBanner = banner;
  if (!m_isHidden)
    banner->Show(nullptr, nullptr, nullptr,
                 [this](const std::string& network, double revenue, AdProvider* p) { OnBannerImpression(network, revenue, p); });
  ScheduleRefresh();
}

void BannerAdManager::OnBannerFailed(const AdResult& result) {
  LogUtility::Error("Banner Ad Manager: On Ad Received Failed ({0})", result.Info);
  m_fetchFinished = true;
  if (!m_fetching) return;
  if (result.Provider != m_fetching) return LogUtility::Error("CurrentlyFetchingProvider does not match vantadsProvider");
  // Cleared before moving on, because RequestNext sets m_fetching again. With A, B and C queued, a
  // failure of A leaves B and C and asks B; a failure of C empties the queue and starts the retry
  // wait.
  AdProvider* failed = std::exchange(m_fetching, nullptr);
  if (!m_queue.empty()) m_queue.pop_front();
  if (m_currentBanner == failed) DestroyCurrentBanner();
  if (m_queue.empty())
    ScheduleRetry();
  else
    RequestNext();
}

void BannerAdManager::StartFetchTimeout() {
  if (m_isFetchTimeoutRunning) return;
  m_isFetchTimeoutRunning = Start(FetchTimeoutRoutine(m_alive));
}

// The flag is passed by value, so the coroutine keeps it alive after the manager is gone and can
// test it before touching a member.
engine::Routine BannerAdManager::FetchTimeoutRoutine(std::shared_ptr<bool> alive) {
  int remaining = kFetchTimeoutSeconds;
  while (true) {
    if (m_fetchFinished) {
      m_fetchFinished = false;
      m_isFetchTimeoutRunning = false;
      co_return;
    }
    co_await engine::WaitForSeconds{1.0};
    if (!*alive) co_return;
    // Counts one-second waits down from 15, so the fifteenth wake reaches 0 and times out.
    if (--remaining <= 0) {
      // Released before the failure is reported, since that may request the next provider, which
      // needs to start its own timeout.
      m_isFetchTimeoutRunning = false;
      OnBannerFailed({m_fetching, "Fetching Timed out"});
      co_return;
    }
  }
}

void BannerAdManager::ScheduleRetry() {
  if (m_isRetryScheduled) return;
  m_isRetryScheduled = Start(RetryRoutine(m_alive));
}

engine::Routine BannerAdManager::RetryRoutine(std::shared_ptr<bool> alive) {
  co_await engine::WaitForSeconds{static_cast<double>(kRetryDelaySeconds)};
  if (!*alive) co_return;
  m_isRetryScheduled = false;
  ResetQueue();
  RequestNext();
}

void BannerAdManager::ScheduleRefresh() {
  if (m_isRefreshScheduled) return;
  // Latched on first use: changing RefreshIntervalSeconds afterwards has no effect on this
  // manager.
  if (!m_refreshWait) m_refreshWait = RefreshIntervalSeconds;
  m_isRefreshScheduled = Start(RefreshRoutine(m_alive));
}

engine::Routine BannerAdManager::RefreshRoutine(std::shared_ptr<bool> alive) {
  co_await engine::WaitForSeconds{static_cast<double>(*m_refreshWait)};
  if (!*alive) co_return;
  // The pointer is kept while its advert is destroyed; if the same provider then fails,
  // OnBannerFailed recognises it and clears it.
  if (m_currentBanner) m_currentBanner->DestroyAd();
  ResetQueue();
  RequestNext();
  m_isRefreshScheduled = false;
}

void BannerAdManager::OnBannerImpression(const std::string& network, double revenue, AdProvider* provider) {
  yolkrise::LogManagerComponent* logger = yolkrise::LogManagerComponent::SharedInstance();
  // Without a logger the impression is neither counted in the save file nor reported.
  if (!logger) {
    analytics::ErrorLogger::LogError("Log manager is null when attempting to log banner ad success");
    return;
  }
  yolkrise::CountInSaveFile(&yolkrise::AdImpressionData::TotalBannerImpressions);
  logger->HandleBannerAdImpressionEvent(network, revenue, provider ? provider->Priority : 0);
}

void BannerAdManager::DestroyCurrentBanner() {
  if (!m_currentBanner) return;
  m_currentBanner->DestroyAd();
  m_currentBanner = nullptr;
}

}  // namespace vantrel::ads
