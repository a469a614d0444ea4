#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/localisation_service.hpp"
#include "core/runtime/event.hpp"
#include "engine/text/composite_format.hpp"
#include "ui/localisation/language_entry.hpp"

namespace yolkrise {

/// How all code localises: texts by key in the current language, the current language and
/// its changes. Stands on the localisation package; the localisation manager initialises it
/// at start-up.
class Localiser {
 public:
  using LanguageChangedHandler = vantrel::runtime::Delegate<void(const std::string&)>;

  /// The package starts with `start` (its table is the current and the fallback one);
  /// `all` is the list `AddCurrentlyAvailableLanguages` loads.
  static void Init(const LanguageEntry& start, std::vector<LanguageEntry> all);
  static void Deinit();

  static std::string CurrentLanguage();
  /// Asks the package to switch (it switches only to a loaded language), then announces
  /// the language in any case: a switch is therefore announced twice, a refused one once.
  static void SetCurrentLanguage(std::string_view code);
  /// Raises `LanguageChanged` with the current language and stores it.
  static void NotifyLanguageChanged();

  static std::string Localise(std::string_view key, std::span<const engine::text::FormatArg> args = {});
  static std::string LocaliseInEnglish(std::string_view key, std::span<const engine::text::FormatArg> args = {});
  /// Loads the tables of every language given to `Init`, so that the player can switch to them.
  static void AddCurrentlyAvailableLanguages();

  static vantrel::runtime::Event<const std::string&>& LanguageChanged() { return LocalisationService::LanguageChanged(); }
  /// Back to the state at launch, for tests.
  static void Reset();

 private:
  static inline std::vector<LanguageEntry> s_entries;
  static inline bool s_listening = false;
};

}  // namespace yolkrise
