#pragma once

#include <memory>

#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "services/monetisation/ads/ads_policy.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"

namespace yolkrise {

/// Brings the advert layer up at start-up: it takes the application's ad layer feature (the
/// one its feature list initialises and updates), chooses the rule set by country, starts
/// the advert policy and registers it with `AdsManager`, hands the feature the provider
/// configurations (again whenever the configuration changes) and starts loading adverts and
/// the banner, these two only without the remove-ads purchase. Passes the application's
/// pause and resume on once started. Everything it registered goes with it.
class AdsManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                  public vantrel::runtime::IGameComponent,
                                  public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("AdsManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::Ads;
  }
  bool IsInitialised() const { return m_initialised; }
  AdsPolicy& Policy() { return m_policy; }
  /// The feature to use instead of the application's (tests).
  void SetFeature(std::shared_ptr<vantrel::ads::VantadsFeature> feature) { m_feature = std::move(feature); }

  /// The provider configurations of the configuration in use: each basic half with the first
  /// advanced half of its identifier; a basic half without one is left out.
  static std::vector<vantrel::ads::VantadsProviderConfig> ProviderConfigs();
  /// Whether the old rule set applies to the location.
  static bool UsesOldAdSystem(std::string_view location);

 protected:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void BuildProviderConfigs();
  void OnAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent&) { BuildProviderConfigs(); }
  vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent> ConfigObserver();

  std::shared_ptr<vantrel::ads::VantadsFeature> m_feature;
  AdsPolicy m_policy;
  bool m_initialised = false;
  bool m_observing = false;
};

}  // namespace yolkrise
