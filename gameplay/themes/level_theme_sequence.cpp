/*
 * Answers theme queries from the referenced database, asking for it on each call; without one the
 * answers are no theme, a count of 0 and an index of -1.
 */
#include "gameplay/themes/level_theme_sequence.hpp"

namespace yolkrise {

std::shared_ptr<const LevelTheme> LevelThemeSequence::GetLevelThemeAtIndex(std::int32_t index) const {
  const auto database = m_database.Load();
  return database ? database->GetAt(index) : nullptr;
}

std::int32_t LevelThemeSequence::GetThemeCount() const {
  const auto database = m_database.Load();
  return database ? database->Count() : 0;
}

std::int32_t LevelThemeSequence::GetIndexOfTheme(const LevelTheme* theme) const {
  const auto database = m_database.Load();
  return database ? database->IndexOf(theme) : -1;
}

}  // namespace yolkrise
