/*
 * Keeps one table per language code in static state and answers a lookup from the current table,
 * then the fallback, then with the key itself. Init comes first because it sets the fallback;
 * further languages are loaded on request and also receive the texts added before.
 */
#include "ui/localisation/localisation_package.hpp"

#include "engine/log/log.hpp"

namespace yolkrise {

void LocalisationPackage::Init(const LanguageEntry& start) {
  // A set fallback marks the package as initialised, so a later call with another language changes
  // nothing.
  if (s_fallback) return;
  s_tables.insert_or_assign(start.LanguageCode, LocalisationTable::Load(start));
  s_fallback = start.LanguageCode;
  s_current = start.LanguageCode;
}

void LocalisationPackage::SetCurrentLanguage(std::string_view code) {
  if (code == s_current || !IsLoaded(code)) return;
  s_current = std::string(code);
  s_switched.Raise();
}

void LocalisationPackage::LoadLanguages(std::span<const LanguageEntry> entries) {
  for (const LanguageEntry& entry : entries) {
    if (IsLoaded(entry.LanguageCode)) continue;
    // Added tables are merged in the order they came, so for a repeated key the latest addition
    // wins, just as in languages that were loaded earlier.
    LocalisationTable& table = s_tables.emplace(entry.LanguageCode, LocalisationTable::Load(entry)).first->second;
    // A language loaded after content added its texts gets them too.
    for (const LocalisationTable& added : s_added) table.Merge(added);
  }
}

// A table that failed to load is stored empty and still counts as loaded: it is not read again,
// can be switched to, and its keys resolve through the fallback.
bool LocalisationPackage::IsLoaded(std::string_view code) { return s_tables.find(code) != s_tables.end(); }

std::string LocalisationPackage::Text(std::string_view key, std::span<const engine::text::FormatArg> args) {
  return Lookup(key, true, args);
}

std::string LocalisationPackage::FallbackText(std::string_view key, std::span<const engine::text::FormatArg> args) {
  return Lookup(key, false, args);
}

std::string LocalisationPackage::Lookup(std::string_view key, bool currentFirst,
                                        std::span<const engine::text::FormatArg> args) {
  std::optional<std::string_view> text;
  if (currentFirst)
    if (const auto it = s_tables.find(s_current); it != s_tables.end()) text = it->second.Find(key);
  if (!text && s_fallback)
    if (const auto it = s_tables.find(*s_fallback); it != s_tables.end()) text = it->second.Find(key);
  if (!text) {
    if (s_missingReported.emplace(key).second)
      engine::Log::Warning("Localisation: no text for the key \"" + std::string(key) + "\"; the key is shown");
    return std::string(key);
  }
  // A text without arguments is shown as written, braces and all.
  if (args.empty()) return std::string(*text);
  return engine::text::FormatComposite(*text, args);
}

void LocalisationPackage::Reset() {
  s_tables.clear();
  s_fallback.reset();
  s_current.clear();
  s_missingReported.clear();
  s_added.clear();
  // A fresh event has no subscribers, so the localiser's listening flag has to be cleared too; its
  // own Reset does that first.
  s_switched = {};
}

void LocalisationPackage::AddToAllLanguages(const LocalisationTable& table) {
  for (auto& [code, loaded] : s_tables) loaded.Merge(table);
  s_added.push_back(table);
}

}  // namespace yolkrise
