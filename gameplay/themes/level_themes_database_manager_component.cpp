/*
 * Registers itself with the static utility at start-up, then answers the lookups and clears that
 * the utility forwards, passing them to its database.
 */
#include "gameplay/themes/level_themes_database_manager_component.hpp"

#include "gameplay/themes/level_themes_database_utility.hpp"

namespace yolkrise {

engine::Routine LevelThemesDatabaseManagerComponent::InitialiseComponent() {
  LevelThemesDatabaseUtility::Register(this);
  // There is nothing to wait for, so registration finishes in the routine's first run.
  co_return;
}

std::shared_ptr<const LevelTheme> LevelThemesDatabaseManagerComponent::Find(const std::string& key) const {
  const auto database = m_database.Load();
  return database ? database->Find(key) : nullptr;
}

void LevelThemesDatabaseManagerComponent::Clear() {
  if (const auto database = m_database.Load()) database->Clear();
}

}  // namespace yolkrise
