#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "services/monetisation/ads/ad_provider.hpp"

namespace vantrel::ads {

/// The providers of one advert format: in registration order and, once sorted, in priority
/// order (equal priorities keep their registration order). It owns them.
class AdTypeManager {
 public:
  virtual ~AdTypeManager() = default;

  /// Sets up and keeps the provider, unless it is none or one with its identifier is here.
  void RegisterAdProvider(std::unique_ptr<AdProvider> provider);
  void SortAdProviders();
  const std::vector<std::unique_ptr<AdProvider>>& Providers() const { return m_providers; }
  const std::vector<AdProvider*>& SortedProviders() const { return m_sorted; }

  virtual void Update(float /*deltaTime*/) {}
  virtual void Pause() {}
  virtual void Resume() {}

 private:
  std::vector<std::unique_ptr<AdProvider>> m_providers;
  std::vector<AdProvider*> m_sorted;
};

/// A manager of adverts that are loaded ahead and shown on request (interstitials and
/// rewarded videos): the providers' reload timers run only while it is loading.
class PreloadedAdManager : public AdTypeManager {
 public:
  bool IsLoading() const { return m_isLoading; }
  /// Any provider is ready.
  bool IsAdAvailable() const;
  void StartLoadingAds() { m_isLoading = true; }
  void StopLoadingAds();
  void Update(float deltaTime) override;
  /// The first ready provider in priority order; none before the providers are sorted.
  AdProvider* GetAvailableAd() const;
  /// The mode that takes the providers of the given priority and those tried before it.
  static constexpr int kThisPriorityOrBetter = 1;
  /// Whether a provider of that priority is ready; with `kThisPriorityOrBetter` also one of a
  /// lower number; any other mode takes that priority alone.
  bool IsAdForPlacementReady(std::int32_t priority, int mode) const;
  void Pause() override;
  void Resume() override;

 private:
  bool m_isLoading = false;
};

class InterstitialAdManager final : public PreloadedAdManager {};
class RewardedVideoAdManager final : public PreloadedAdManager {};

}  // namespace vantrel::ads
