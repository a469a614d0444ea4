#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/asset_ref.hpp"
#include "gameplay/themes/theme_object_database.hpp"

namespace yolkrise {

/// The themes drawn from once every regular level is finished: the entries of a theme
/// database, in list order. A named resource.
class LevelThemeSequence {
 public:
  std::shared_ptr<const LevelTheme> GetLevelThemeAtIndex(std::int32_t index) const;
  std::int32_t GetThemeCount() const;
  std::int32_t GetIndexOfTheme(const LevelTheme* theme) const;

  template <class V>
  friend void Fields(V& v, LevelThemeSequence& s) {
    v("_Database", s.m_database);
  }

 private:
  engine::AssetRef<ThemeObjectDatabase> m_database;
};

}  // namespace yolkrise
