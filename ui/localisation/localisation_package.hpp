#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/event.hpp"
#include "engine/text/composite_format.hpp"
#include "ui/localisation/language_entry.hpp"
#include "ui/localisation/localisation_table.hpp"

namespace yolkrise {

/// The localisation package the localiser stands on: loaded tables by language, the
/// current language and the fallback (the first language it was started with). It switches
/// only to a loaded language and announces a switch only when the language changes.
/// A key missing from the current table is looked up in the fallback table; a key in
/// neither shows as itself (logged once).
class LocalisationPackage {
 public:
  /// Loads the start language's table, which becomes the current and the fallback table.
  /// A second initialisation does nothing.
  static void Init(const LanguageEntry& start);
  static bool IsInitialised() { return s_fallback.has_value(); }
  static const std::string& CurrentLanguage() { return s_current; }
  /// Switches to a loaded language; announces the switch when the language changes.
  static void SetCurrentLanguage(std::string_view code);
  /// Loads the tables of these languages (those not loaded yet).
  static void LoadLanguages(std::span<const LanguageEntry> entries);
  static bool IsLoaded(std::string_view code);
  /// Adds the table's texts to every loaded language (content that ships later, with texts
  /// that read the same in each language); a key already there takes the new text.
  static void AddToAllLanguages(const LocalisationTable& table);

  /// The text of the key, with the arguments put into its placeholders.
  static std::string Text(std::string_view key, std::span<const engine::text::FormatArg> args);
  static std::string FallbackText(std::string_view key, std::span<const engine::text::FormatArg> args);

  static vantrel::runtime::Event<>& LanguageSwitched() { return s_switched; }
  /// Back to nothing loaded, for tests.
  static void Reset();

 private:
  static std::string Lookup(std::string_view key, bool currentFirst, std::span<const engine::text::FormatArg> args);

  static inline std::map<std::string, LocalisationTable, std::less<>> s_tables;
  static inline std::optional<std::string> s_fallback;
  static inline std::string s_current;
  static inline std::set<std::string, std::less<>> s_missingReported;
  static inline std::vector<LocalisationTable> s_added;
  static inline vantrel::runtime::Event<> s_switched;
};

}  // namespace yolkrise
