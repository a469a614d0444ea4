/*
 * Chooses the start language from the settings store, with the component's fields as defaults,
 * then starts the localiser and registers itself with the localisation service. Text lookups and
 * the loading of further languages are passed on to the localiser. Destruction clears the
 * registration and ends the localiser's subscription.
 */
#include "ui/localisation/localisation_manager_component.hpp"

#include "core/settings/settings_store_utility.hpp"
#include "ui/localisation/localisation_keys.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/localisation/preferred_language_detector.hpp"

namespace yolkrise {

bool LocalisationManagerComponent::AutoDetectLanguage() const {
  return vantrel::SettingsStoreUtility::GetInt(AutoDetectLanguageSettingsKey(), m_autoDetectLanguage ? 1 : 0) == 1;
}

void LocalisationManagerComponent::SetAutoDetectLanguage(bool on) {
  m_autoDetectLanguage = on;
  vantrel::SettingsStoreUtility::SetInt(AutoDetectLanguageSettingsKey(), on ? 1 : 0);
}

std::string LocalisationManagerComponent::CurrentLanguage() const {
  return vantrel::SettingsStoreUtility::GetString(LanguageSettingsKey(), m_currentLanguage);
}

void LocalisationManagerComponent::SetCurrentLanguage(std::string code) {
  m_currentLanguage = std::move(code);
  vantrel::SettingsStoreUtility::SetString(LanguageSettingsKey(), m_currentLanguage);
}

std::vector<LanguageEntry> LocalisationManagerComponent::AllLanguages() const {
  std::vector<LanguageEntry> all = m_languages;
  all.push_back(m_fallbackLanguage);
  return all;
}

engine::Routine LocalisationManagerComponent::InitialiseComponent() {
  if (AutoDetectLanguage()) {
    // The detected code is stored before the lookup below, which reads it back like a player's
    // choice.
    SetCurrentLanguage(PreferredLanguageDetector::GetPreferredLanguage());
    SetAutoDetectLanguage(false);
  }
  const std::string current = CurrentLanguage();
  // Stays in place when no entry matches: a stored "fr" without an entry starts the fallback
  // table, and the stored code is not rewritten here.
  const LanguageEntry* start = &m_fallbackLanguage;
  for (const LanguageEntry& entry : m_languages)
    if (entry.LanguageCode == current) {
      start = &entry;
      break;
    }
  Localiser::Init(*start, AllLanguages());
  // Registered after Init, so callers coming through the service find the start table in place.
  LocalisationService::Register(this);
  co_return;
}

void LocalisationManagerComponent::AddCurrentlyAvailableLanguages() { Localiser::AddCurrentlyAvailableLanguages(); }

std::string LocalisationManagerComponent::Localise(std::string_view key) { return Localiser::Localise(key); }

void LocalisationManagerComponent::OnDestroy() {
  LocalisationService::Register(nullptr);
  Localiser::Deinit();
}

}  // namespace yolkrise
