/*
 * Passes lookups to the localisation package, and on a language change informs the listeners and
 * stores the code in the settings. Init subscribes to the package's switch event and Deinit
 * unsubscribes, with a flag that keeps repeated calls from subscribing twice. Init keeps the list
 * of languages, whose tables are loaded on a later request.
 */
#include "ui/localisation/localiser.hpp"

#include "core/settings/settings_store_utility.hpp"
#include "engine/statics/static_reset.hpp"
#include "ui/localisation/localisation_keys.hpp"
#include "ui/localisation/localisation_package.hpp"

namespace yolkrise {

namespace {
using SwitchHandler = vantrel::runtime::Delegate<void()>;
// Add and Remove both take their delegate from here, so that Remove can match what Add was given.
SwitchHandler OnSwitch() { return SwitchHandler::Bind<&Localiser::NotifyLanguageChanged>(); }
}  // namespace

void Localiser::Init(const LanguageEntry& start, std::vector<LanguageEntry> all) {
  LocalisationPackage::Init(start);
  s_entries = std::move(all);
  if (!s_listening) LocalisationPackage::LanguageSwitched().Add(OnSwitch());
  s_listening = true;
}

void Localiser::Deinit() {
  if (s_listening) LocalisationPackage::LanguageSwitched().Remove(OnSwitch());
  s_listening = false;
}

std::string Localiser::CurrentLanguage() { return LocalisationPackage::CurrentLanguage(); }

void Localiser::SetCurrentLanguage(std::string_view code) {
  LocalisationPackage::SetCurrentLanguage(code);
  NotifyLanguageChanged();
}

void Localiser::NotifyLanguageChanged() {
  // A copy, because handlers get it by reference and one that switches the language would change
  // the package's own string meanwhile.
  const std::string current = LocalisationPackage::CurrentLanguage();
  LanguageChanged().Raise(current);
  vantrel::SettingsStoreUtility::SetString(LanguageSettingsKey(), current);
}

std::string Localiser::Localise(std::string_view key, std::span<const engine::text::FormatArg> args) {
  return LocalisationPackage::Text(key, args);
}

// The text comes from the package's fallback, which is whichever language it was first started
// with.
std::string Localiser::LocaliseInEnglish(std::string_view key, std::span<const engine::text::FormatArg> args) {
  return LocalisationPackage::FallbackText(key, args);
}

void Localiser::AddCurrentlyAvailableLanguages() { LocalisationPackage::LoadLanguages(s_entries); }

void Localiser::Reset() {
  Deinit();
  s_entries.clear();
  LocalisationService::ResetLanguageChanged();
  LocalisationPackage::Reset();
}

namespace {

// Each test reads its texts from its own language.
const engine::StaticReset kReset{&Localiser::Reset};

}  // namespace

}  // namespace yolkrise
