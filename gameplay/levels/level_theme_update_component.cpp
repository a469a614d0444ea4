/*
 * Applies a level theme at level start, taking the progression state from LevelProgressionService
 * and handing the choice to LevelThemeService.
 */
#include "gameplay/levels/level_theme_update_component.hpp"

#include "core/logging/log_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/levels/level_theme_update_service.hpp"
#include "gameplay/themes/level_themes_database_utility.hpp"

namespace yolkrise {

engine::Routine LevelThemeUpdateComponent::InitialiseComponent() {
  LevelThemeUpdateService::Register(this);
  // Loaded and registered at start-up, ahead of the random choice made once all levels are
  // finished.
  LevelThemeService::RegisterRepeatingThemeSequence(m_repeatingSequence.Load());
  co_return;
}

void LevelThemeUpdateComponent::UpdateThemeOnLevelStart() {
  if (LevelProgressionService::AllLevelsFinished()) {
    LevelThemeService::UpdateToRandomTheme();
    return;
  }
  // Regular levels can follow a repeating phase, for instance when the level count has grown, so
  // its saved state is cleared first.
  LevelProgressionService::ResetRepeatingThemes();
  const auto pack = LevelProgressionService::GetCurrentWorldPack();
  // Without a world pack the theme stays as it is, with no log entry.
  if (!pack) return;
  auto theme = LevelThemesDatabaseUtility::Find(pack->GetThemeID());
  if (!theme) {
    vantrel::runtime::LogUtility::Warning("World {0} names the level theme \"{1}\", which is not in the theme database",
                                          pack->GetID(), pack->GetThemeID());
    return;
  }
  LevelThemeService::UpdateTheme(std::move(theme));
}

}  // namespace yolkrise
