#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/facades/ad_format.hpp"
#include "services/monetisation/ads/ad_reload_handler.hpp"
#include "services/monetisation/ads/ad_result.hpp"
#include "services/monetisation/ads/vantads_provider_config.hpp"

namespace vantrel::ads {

/// One configured source of adverts of one format, with its priority (lower first) and its
/// reload timer. The concrete providers wrap the ad-mediation SDK.
class AdProvider {
 public:
  using Clock = std::chrono::system_clock;

  virtual ~AdProvider() = default;

  std::string Identifier;
  std::string Name;
  std::int32_t Priority = 0;
  std::int32_t DailyViewLimit = 0;
  double EventValue = 0.0;
  std::string ConfigurationValue1;
  std::string ConfigurationValue2;
  std::int32_t AvailabilityDelaySecondsInitial = 0;
  std::int32_t NoFillRetryDelaySeconds = 0;
  bool ShouldConsumeBeforeRequestingAgain = false;
  std::int32_t ShowAdRefillDelaySeconds = 0;
  vantrel::ads::AdReloadHandler AdReloadHandler{{0, 30}};
  /// Seconds the last load took, and the seconds a ready advert waited until shown; -1 unknown.
  float FillTimeElapsed = -1.0f;
  float WaitTimeElapsed = -1.0f;

  /// Copies the configuration's values.
  void Initialise(const VantadsProviderConfig& configuration);

  virtual AdFormat AdType() const = 0;
  virtual bool IsReady() const = 0;
  virtual void Setup() = 0;
  virtual void Load(AdResultCallback onSuccess, AdResultCallback onFailure) = 0;
  virtual void Show(AdResultCallback onShown, AdResultCallback onSuccess, AdResultCallback onFailure,
                    AdImpressionCallback onImpression) = 0;
  virtual void DestroyAd() = 0;
  virtual void Hide(bool hidden) = 0;
  virtual void Pause() {}
  virtual void Resume() {}
  /// Runs the reload timer: a due reload loads, moving the schedule by its answer.
  virtual void UpdateWithDeltaTime(float deltaTime);

  const AdResultCallback& CurrentSuccessDelegate() const { return m_currentSuccess; }
  const AdResultCallback& CurrentFailDelegate() const { return m_currentFail; }
  const AdImpressionCallback& CurrentImpressionDelegate() const { return m_currentImpression; }

 protected:
  // The SDK providers' shared body drives these for the provider it serves.
  friend class SdkFullScreenAdProvider;

  void SetCurrentDelegates(AdResultCallback onSuccess, AdResultCallback onFailure, AdImpressionCallback onImpression);
  void ClearCurrentDelegates();

  AdResultCallback _RequestSuccessDelegate;
  AdResultCallback _RequestFailDelegate;
  Clock::time_point _FillStartTime{};
  Clock::time_point _WaitStartTime{};
  AdResultCallback m_currentSuccess;
  AdResultCallback m_currentFail;
  AdImpressionCallback m_currentImpression;
};

/// A provider of banners; `IsShowing` whether its banner is on screen.
class BannerAdProvider : public AdProvider {
 public:
  AdFormat AdType() const override { return AdFormat::Banner; }
  virtual bool IsShowing() const = 0;
};

class InterstitialAdProvider : public AdProvider {
 public:
  AdFormat AdType() const override { return AdFormat::Interstitial; }
};

class RewardedVideoAdProvider : public AdProvider {
 public:
  AdFormat AdType() const override { return AdFormat::RewardedVideo; }
};

}  // namespace vantrel::ads
