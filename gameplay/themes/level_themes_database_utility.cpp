/*
 * Forwards key lookups and clearing to whichever database manager registered last.
 */
#include "gameplay/themes/level_themes_database_utility.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/themes/level_themes_database_manager_component.hpp"

namespace yolkrise {

void LevelThemesDatabaseUtility::Register(LevelThemesDatabaseManagerComponent* manager) { s_manager = manager; }

std::shared_ptr<const LevelTheme> LevelThemesDatabaseUtility::Find(const std::string& key) {
  // Get gives null before a registration and after the manager is gone, so a lookup then answers
  // none instead of touching a dead object.
  const LevelThemesDatabaseManagerComponent* manager = s_manager.Get();
  return manager ? manager->Find(key) : nullptr;
}

void LevelThemesDatabaseUtility::Clear() {
  if (LevelThemesDatabaseManagerComponent* manager = s_manager.Get()) manager->Clear();
}

namespace {

// The database goes with its test's world.
const engine::StaticReset kReset{[] { LevelThemesDatabaseUtility::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise
