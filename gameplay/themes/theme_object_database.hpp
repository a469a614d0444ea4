#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/vantrel_config_asset.hpp"
#include "gameplay/themes/level_theme.hpp"
#include "gameplay/themes/level_theme_info_object.hpp"

namespace yolkrise {

/// The themes of the game by key, each loaded from its resource path when looked up. A
/// named resource.
class ThemeObjectDatabase : public vantrel::runtime::VantrelConfigAsset {
 public:
  const std::string& DatabaseName() const { return m_databaseName; }
  const std::string& ThemeLabel() const { return m_themeLabel; }
  std::int32_t Count() const { return static_cast<std::int32_t>(m_themes.size()); }
  const std::vector<LevelThemeInfoObject>& Themes() const { return m_themes; }

  /// The theme of the first entry marked default, else of the first entry that names one;
  /// remembered after the first lookup.
  std::shared_ptr<const LevelTheme> DefaultTheme();
  /// The theme of the entry at `index`; the default theme for an index outside the list.
  std::shared_ptr<const LevelTheme> GetAt(std::int32_t index);
  /// The place of the first entry whose key is the theme's key; -1 when none is.
  std::int32_t IndexOf(const LevelTheme* theme) const;
  /// The theme of the first entry with the key; none when no entry has it or that entry
  /// names no theme.
  std::shared_ptr<const LevelTheme> Find(const std::string& key) const;
  void Clear() { m_themes.clear(); }

  template <class V>
  friend void Fields(V& v, ThemeObjectDatabase& d) {
    v("_DatabaseName", d.m_databaseName);
    v("_ThemeLabel", d.m_themeLabel);
    v("_Themes", d.m_themes);
  }

 private:
  static std::shared_ptr<const LevelTheme> Load(const LevelThemeInfoObject& entry);

  std::string m_databaseName;
  std::string m_themeLabel;
  std::vector<LevelThemeInfoObject> m_themes;
  std::shared_ptr<const LevelTheme> m_defaultTheme;
};

}  // namespace yolkrise
