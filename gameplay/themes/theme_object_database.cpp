/*
 * Turns database entries into loaded themes, by key or by list position. Entries hold only keys
 * and paths, and themes are loaded on request; the default theme alone is remembered here.
 */
#include "gameplay/themes/theme_object_database.hpp"

#include "core/utility/collection_extensions.hpp"
#include "engine/scene/resources.hpp"

namespace yolkrise {

std::shared_ptr<const LevelTheme> ThemeObjectDatabase::Load(const LevelThemeInfoObject& entry) {
  if (entry.IsNull()) return nullptr;
  return engine::Resources::Load<LevelTheme>(entry.Path);
}

std::shared_ptr<const LevelTheme> ThemeObjectDatabase::DefaultTheme() {
  if (m_defaultTheme) return m_defaultTheme;
  for (const LevelThemeInfoObject& entry : m_themes)
    if (entry.IsDefault && (m_defaultTheme = Load(entry))) return m_defaultTheme;
  // No entry is marked: the first theme stands in, so a lookup outside the list still
  // answers a theme whenever the database has one.
  for (const LevelThemeInfoObject& entry : m_themes)
    if ((m_defaultTheme = Load(entry))) return m_defaultTheme;
  return nullptr;
}

std::shared_ptr<const LevelTheme> ThemeObjectDatabase::GetAt(std::int32_t index) {
  LevelThemeInfoObject entry;
  // With three entries, index 3 falls back to the default theme, but index 1 with a failed load
  // answers none.
  if (!vantrel::runtime::CollectionExtensions::TryGetItemAt(m_themes, index, entry)) return DefaultTheme();
  return Load(entry);
}

std::int32_t ThemeObjectDatabase::IndexOf(const LevelTheme* theme) const {
  if (!theme) return -1;
  for (std::size_t i = 0; i < m_themes.size(); ++i)
    if (m_themes[i].ThemeKey == theme->Key) return static_cast<std::int32_t>(i);
  return -1;
}

std::shared_ptr<const LevelTheme> ThemeObjectDatabase::Find(const std::string& key) const {
  for (const LevelThemeInfoObject& entry : m_themes)
    if (entry.ThemeKey == key) return Load(entry);
  return nullptr;
}

}  // namespace yolkrise
