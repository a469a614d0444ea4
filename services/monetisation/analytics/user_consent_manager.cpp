#include "services/monetisation/analytics/user_consent_manager.hpp"

#include <algorithm>

#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/text/split.hpp"

namespace vantrel {

void UserConsentManager::RegisterConsentAware(IConsentAware* service) {
  if (service && std::find(s_services.begin(), s_services.end(), service) == s_services.end())
    s_services.push_back(service);
}

void UserConsentManager::UnregisterConsentAware(IConsentAware* service) {
  s_services.erase(std::remove(s_services.begin(), s_services.end(), service), s_services.end());
}

void UserConsentManager::UpdateAcceptedCountryCodes(std::string_view text) {
  s_acceptedCountryCodes.clear();
  for (const std::string_view code : engine::Split(text, ',', engine::EmptyParts::Drop)) s_acceptedCountryCodes.emplace_back(code);
}

bool UserConsentManager::IsPermanentlyOptedOut() { return SettingsStoreUtility::GetBool(kPermanentlyOptedOutKey, false); }

void UserConsentManager::PermanentlyOptOutUser() {
  const std::vector<IConsentAware*> services = s_services;  // a service may unregister while told
  for (IConsentAware* service : services) service->RevokeConsent();
  SettingsStoreUtility::SetBool(kPermanentlyOptedOutKey, true);
  runtime::PrefsWrapper::Save();
}

}  // namespace vantrel
