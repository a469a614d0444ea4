#pragma once

#include <string>
#include <string_view>

#include "core/runtime/event.hpp"
#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// The UI shell's localisation.
class ILocaliser {
 public:
  virtual ~ILocaliser() = default;
  /// Loads the tables of every available language, so that the player can switch to any.
  virtual void AddCurrentlyAvailableLanguages() = 0;
  /// The text of the key in the current language.
  virtual std::string Localise(std::string_view key) = 0;
};

/// The facade through which the gameplay reaches the UI shell's localiser; does nothing
/// while none is registered.
class LocalisationService {
 public:
  /// The UI shell registers its localiser; null unregisters it.
  static void Register(ILocaliser* localiser) { s_localiser = localiser; }
  static void AddCurrentlyAvailableLanguages() {
    if (s_localiser) s_localiser->AddCurrentlyAvailableLanguages();
  }
  /// The key itself while no localiser is registered, as a missing text shows.
  static std::string Localise(std::string_view key) {
    return s_localiser ? s_localiser->Localise(key) : std::string(key);
  }
  /// Raised with the new language whenever the player's language changes, so that texts
  /// outside the UI shell can follow it too.
  static vantrel::runtime::Event<const std::string&>& LanguageChanged() { return s_languageChanged; }
  static void ResetLanguageChanged() { s_languageChanged = {}; }

 private:
  static inline engine::StaticSlot<ILocaliser*> s_localiser;
  static inline vantrel::runtime::Event<const std::string&> s_languageChanged;
};

}  // namespace yolkrise
