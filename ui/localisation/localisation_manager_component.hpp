#pragma once

#include <string>
#include <vector>

#include "core/facades/localisation_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "ui/localisation/language_entry.hpp"

namespace yolkrise {

/// Picks the language at start-up and initialises the localiser with it: on the very first
/// run the device language is detected and stored, and detection is switched off for good;
/// afterwards the stored language (perhaps the player's choice) is used. A stored language
/// without an entry starts in the fallback language. It is the gameplay's localiser.
class LocalisationManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                           public vantrel::runtime::IGameComponent,
                                           public ILocaliser {
  ENGINE_COMPONENT("LocalisationManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  /// True only while the stored flag is 1 (the field is the default).
  bool AutoDetectLanguage() const;
  void SetAutoDetectLanguage(bool on);
  std::string CurrentLanguage() const;
  void SetCurrentLanguage(std::string code);
  const LanguageEntry& FallbackLanguage() const { return m_fallbackLanguage; }
  const std::vector<LanguageEntry>& Languages() const { return m_languages; }
  /// `Languages` followed by the fallback entry.
  std::vector<LanguageEntry> AllLanguages() const;
  void AddCurrentlyAvailableLanguages() override;
  std::string Localise(std::string_view key) override;

  template <class V>
  friend void Fields(V& v, LocalisationManagerComponent& c) {
    v("AutoDetectLanguage", c.m_autoDetectLanguage);
    v("CurrentLanguage", c.m_currentLanguage);
    v("FallbackLanguage", c.m_fallbackLanguage);
    v("Languages", c.m_languages);
  }

 protected:
  void OnDestroy() override;

 private:
  bool m_autoDetectLanguage = true;
  std::string m_currentLanguage = "en";
  LanguageEntry m_fallbackLanguage{"English", "Localisation/en.json", "en", ""};
  std::vector<LanguageEntry> m_languages;
};

}  // namespace yolkrise
