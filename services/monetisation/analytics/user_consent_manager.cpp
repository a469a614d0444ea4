/*
 * Keeps the consent countries, the opted-out flag and plain pointers to the registered services in
 * static state, and passes the effective answer on to those services. The country list has to be
 * set before an answer is given, or the answer is dropped with an error line. A permanent opt-out
 * is read from the settings store and outweighs both the list and a consenting answer.
 */
#include "services/monetisation/analytics/user_consent_manager.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/facades/location_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/text/split.hpp"
#include "services/monetisation/country_codes.hpp"

namespace vantrel {

void UserConsentManager::AddGDPRCompliantProvider(IConsentAware* provider) {
  if (!provider || std::find(s_providers.begin(), s_providers.end(), provider) != s_providers.end()) return;
  s_providers.push_back(provider);
  runtime::LogUtility::Verbose("Added to User Consent: provider {0}", s_providers.size());
}

// A provider that is not registered changes nothing; the others keep their order.
void UserConsentManager::RemoveGDPRCompliantProvider(IConsentAware* provider) {
  s_providers.erase(std::remove(s_providers.begin(), s_providers.end(), provider), s_providers.end());
}

void UserConsentManager::UpdateAcceptedCountryCodes(std::string_view text) {
  std::vector<std::string> codes;
  for (const std::string_view code : engine::Split(text, ',', engine::EmptyParts::Drop)) codes.emplace_back(code);
  s_acceptedCountryCodes = std::move(codes);
}

bool UserConsentManager::IsPermanentlyOptedOut() { return SettingsStoreUtility::GetBool(kPermanentlyOptedOutKey, false); }

bool UserConsentManager::RulesApply() {
  // Comes before the list test, so a permanent opt-out counts even when no list has been set.
  if (IsPermanentlyOptedOut()) return true;
  if (!s_acceptedCountryCodes) return false;
  const std::string& location = online::LocationFeature::CurrentLocation();
  return std::any_of(s_acceptedCountryCodes->begin(), s_acceptedCountryCodes->end(), [&](const std::string& code) {
    // With the list "DE,FR" the location "de" matches, while an empty location matches neither
    // code. "all" matches even before a location is known.
    return yolkrise::EqualIgnoringCase(code, "all") || (!location.empty() && yolkrise::EqualIgnoringCase(code, location));
  });
}

void UserConsentManager::TellProviders(bool consents) {
  const std::vector<IConsentAware*> providers = s_providers;  // a provider may leave while told
  for (IConsentAware* provider : providers) provider->UpdateUserDidProvideConsent(consents);
}

void UserConsentManager::UpdateUserProvidedConsent(bool consents) {
  if (!s_acceptedCountryCodes) {
    engine::Log::Error("No country codes set! Make sure to call the updatedAcceptedCountryCodes: method at least once.");
    return;
  }
  if (s_acceptedCountryCodes->empty()) {
    engine::Log::Error(
        "Country code array is empty! Make sure you are passing valid data in the updatedAcceptedCountryCodes: method");
    return;
  }
  const bool optedOutForGood = IsPermanentlyOptedOut();
  // Set whether or not the rules apply here. For a consenting answer after a permanent opt-out the
  // flag is true and the providers hear false.
  s_optedOut = optedOutForGood || !consents;
  if (RulesApply()) TellProviders(consents && !optedOutForGood);
}

void UserConsentManager::PermanentlyOptOutUser() {
  SettingsStoreUtility::SetBool(kPermanentlyOptedOutKey, true);
  runtime::PrefsWrapper::Save();
  s_optedOut = true;
  // A refusal needs no country list: it is safe everywhere, and the player asked for it.
  TellProviders(false);
}

bool UserConsentManager::ReadConsentValue(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text also fails to parse; testing it first gives it an information line instead of the
  // warning below.
  if (text.empty()) {
    engine::Log::Info("No default privacy consent is configured; the player counts as not consenting");
    return false;
  }
  // The whole text has to be the number: "1" and "-1" are consent, while "1x", "+1", "true" and a
  // number too large for 64 bits are refusals.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Warning("The default privacy consent \"" + std::string(text) +
                         "\" is not a number; the player counts as not consenting");
    return false;
  }
  return value != 0;
}

}  // namespace vantrel
