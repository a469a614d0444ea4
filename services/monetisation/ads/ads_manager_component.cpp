/*
 * Connects the ad layer feature to the game. Initialising finds the feature, prepares the policy
 * and registers it with the ads manager, hands over the provider configurations and then starts
 * loading. Pause and resume are forwarded to the policy, and destruction undoes the registrations.
 * Without a feature the policy is still registered, but no configurations are passed and no
 * loading starts.
 */
#include "services/monetisation/ads/ads_manager_component.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "core/facades/location_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/startup/game_context.hpp"
#include "services/monetisation/ads/ads_policy_support.hpp"
#include "services/monetisation/country_codes.hpp"

namespace yolkrise {

namespace {

// The ad layer feature of the application's feature list.
std::shared_ptr<vantrel::ads::VantadsFeature> ApplicationAdsFeature() {
  return GameContext::FindFeature<vantrel::ads::VantadsFeature>();
}

}  // namespace

// Adding and removing both build the observer here, so the two calls name the same method and
// object.
vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent> AdsManagerComponent::ConfigObserver() {
  return vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>::Bind<
      &AdsManagerComponent::OnAppConfigUpdated>(this);
}

bool AdsManagerComponent::UsesOldAdSystem(std::string_view location) {
  return IsCountryListed(ads_policy::Config().CountriesForOldAdSystem, location);
}

engine::Routine AdsManagerComponent::InitialiseComponent() {
  if (!m_feature) m_feature = ApplicationAdsFeature();
  if (!m_feature) vantrel::runtime::LogUtility::Warning("No ad layer feature in the feature list; no adverts");
  // The policy gets the negated answer: a player in a country listed for the old system passes
  // false. It is initialised before being registered, so callers reaching it through the ads
  // manager don't meet it unprepared.
  m_policy.Initialise(m_feature, !UsesOldAdSystem(vantrel::online::LocationFeature::CurrentLocation()));
  vantrel::ads::AdsManager::Register(&m_policy);
  vantrel::ads::AdsManager::RegisterOffers(&m_policy);
  BuildProviderConfigs();
  // The flag keeps a repeated initialisation from adding the observer twice.
  if (!m_observing) {
    vantrel::features::AppConfigUpdatedEvent::AddObserver(ConfigObserver());
    m_observing = true;
  }
  if (m_feature) {
    // Buying the removal of adverts skips interstitials and banners only; rewarded videos load
    // either way.
    if (!SaveFileAccessor::DidPurchaseRemoveAds()) {
      m_feature->StartLoadingInterstitialAds();
      m_feature->StartShowingBannerAds();
    }
    m_feature->StartLoadingRewardedVideoAds();
  }
  m_initialised = true;
  co_return;
}

std::vector<vantrel::ads::VantadsProviderConfig> AdsManagerComponent::ProviderConfigs() {
  std::vector<vantrel::ads::VantadsProviderConfig> configs;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return configs;
  // Joins the two lists by identifier, in the order of the basic one. With basic A and B but
  // advanced only B, A is logged and left out; an advanced entry without a basic one is passed
  // over silently.
  for (const auto& basic : config->VantAdsProviderBasic) {
    const auto advanced = std::find_if(config->VantAdsProviderAdvanced.begin(), config->VantAdsProviderAdvanced.end(),
                                       [&](const auto& a) { return a.identifier == basic.identifier; });
    if (advanced == config->VantAdsProviderAdvanced.end()) {
      vantrel::runtime::LogUtility::Warning("Ad provider \"{0}\" has no advanced configuration; left out", basic.identifier);
      continue;
    }
    configs.push_back(*vantrel::ads::VantadsProviderConfig::Merge(basic, *advanced));
  }
  return configs;
}

void AdsManagerComponent::BuildProviderConfigs() {
  if (!m_feature) return;
  // Without a local configuration this hands over an empty list.
  m_feature->UpdateProviderConfigs(ProviderConfigs());
  m_feature->SetBannerAdRefereshInterval(ads_policy::Config().BannerAdRefreshInterval);
}

void AdsManagerComponent::OnApplicationPause(bool paused) {
  // A pause can arrive before initialisation has finished, when the policy isn't ready to hear it.
  if (!m_initialised) return;
  paused ? m_policy.DidPause() : m_policy.DidResume();
}

void AdsManagerComponent::OnDestroy() {
  if (m_observing) vantrel::features::AppConfigUpdatedEvent::RemoveObserver(ConfigObserver());
  m_observing = false;
  // The ads manager was given the address of a member of this component, so it must be cleared
  // before the component goes.
  vantrel::ads::AdsManager::Register(nullptr);
  vantrel::ads::AdsManager::RegisterOffers(nullptr);
}

}  // namespace yolkrise
