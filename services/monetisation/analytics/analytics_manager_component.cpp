/*
 * Settles whether Localytics runs and carries the answer to the native toggle and the analytics
 * feature. Start-up keeps a stored flag; without one it judges by country, or stores off and waits
 * for the location message when the request is not complete. Both routes end in
 * ApplyLocalyticsSwitch, which reads the answer through IsLocalyticsEnabled, where the app config
 * can overrule the flag.
 */
#include "services/monetisation/analytics/analytics_manager_component.hpp"

#include "core/config/shared_app_config.hpp"
#include "services/monetisation/analytics/native_feature_toggle.hpp"
#include "core/logging/log_utility.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/startup/game_context.hpp"
#include "engine/object/game_object.hpp"
#include "services/monetisation/analytics/analytics_feature.hpp"
#include "services/monetisation/analytics/comma_list.hpp"

namespace yolkrise {

namespace {

using LocationObserver = vantrel::observing::Observer<vantrel::online::LocationReceivedMessage>;
using Networks = vantrel::analytics::AnalyticsNetworkType;

}  // namespace

// Without a config the answer is excluded. With the enabled check on and "us,ca" in the enabled
// list, "US" gives false and "DE" gives true; the disabled list has no say then.
bool AnalyticsManagerComponent::IsLocalyticsExcludedForCountry() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return true;
  const bool useEnabledCheck = config->EnableFeatures.UseEnabledAllCountryCheck;
  const std::string& list =
      useEnabledCheck ? config->GameConfig.LocalyticsCountriesEnabledAll : config->GameConfig.LocalyticsCountriesDisabledAll;
  vantrel::runtime::LogUtility::Verbose(" -=-=-=-=> Enabled Countries : {0}", list);
  return !IsEventLoggingEnabledForCountry(vantrel::online::LocationFeature::CurrentLocation(), useEnabledCheck,
                                          config->GameConfig.LocalyticsCountriesEnabledAll,
                                          config->GameConfig.LocalyticsCountriesDisabledAll);
}

// A missing key also reads as false, so code that must tell undecided from off asks HasKey first.
bool AnalyticsManagerComponent::LocalyticsFlag() { return vantrel::SettingsStoreUtility::GetBool(kLocalyticsFlagKey, false); }

void AnalyticsManagerComponent::SetLocalyticsFlag(bool enabled) {
  vantrel::SettingsStoreUtility::SetBool(kLocalyticsFlagKey, enabled);
}

bool AnalyticsManagerComponent::IsLocalyticsEnabled() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // The config switch is tested before the flag, so while it is off this method stores no
  // decision.
  if (!config || !config->EnableFeatures.Localytics) return false;
  if (!vantrel::runtime::PrefsWrapper::HasKey(kLocalyticsFlagKey)) SetLocalyticsFlag(!IsLocalyticsExcludedForCountry());
  return LocalyticsFlag();
}

void AnalyticsManagerComponent::ApplyLocalyticsSwitch() {
  const bool enabled = IsLocalyticsEnabled();
  if (enabled)
    vantrel::NativeFeatureToggle::EnableFeature(kLocalyticsFeatureName);
  else
    vantrel::NativeFeatureToggle::DisableFeature(kLocalyticsFeatureName);
  const auto feature = GameContext::FindFeature<vantrel::analytics::AnalyticsFeature>();
  if (!feature) return;
  // The opt-out is lifted before uploads are resumed; when disabled, the opt-out is sent and the
  // upload state is left alone.
  feature->SetPrivacyOptedOut(!enabled, Networks::Localytics);
  if (enabled) feature->PauseDataUploading(false, Networks::Localytics);
}

engine::Routine AnalyticsManagerComponent::InitialiseComponent() {
  if (!vantrel::runtime::PrefsWrapper::HasKey(kLocalyticsFlagKey)) {
    if (vantrel::online::LocationService::IsRequestCompleted()) {
      SetLocalyticsFlag(!IsLocalyticsExcludedForCountry());
    } else {
      // The stored false also stops IsLocalyticsEnabled, reached through the switch below, from
      // deciding by a location that has not arrived.
      SetLocalyticsFlag(false);
      m_countryPending = true;
    }
  }
  ApplyLocalyticsSwitch();
  if (engine::GameObject* logger = m_logManager.Get()) logger->SetActive(true);
  co_return;
}

void AnalyticsManagerComponent::OnEnable() {
  vantrel::online::LocationReceivedMessage::AddObserver(
      LocationObserver::Bind<&AnalyticsManagerComponent::HandleLocationReceived>(this));
}

void AnalyticsManagerComponent::OnDisable() {
  vantrel::online::LocationReceivedMessage::RemoveObserver(
      LocationObserver::Bind<&AnalyticsManagerComponent::HandleLocationReceived>(this));
}

void AnalyticsManagerComponent::HandleLocationReceived(const vantrel::online::LocationReceivedMessage&) {
  // A flag kept from an earlier run stands; the message may overwrite it only when start-up had to
  // wait for the country.
  if (!m_countryPending) return;
  SetLocalyticsFlag(!IsLocalyticsExcludedForCountry());
  ApplyLocalyticsSwitch();
}

}  // namespace yolkrise
