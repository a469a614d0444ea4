/*
 * Converts an old save's level number in three ranges. Numbers below 5 and mini-game levels come
 * back unchanged, a table covers the rest up to 14, and from 16 on a loop counts the old levels
 * up.
 */
#include "gameplay/levels/level_number_migration.hpp"

#include <array>
#include <utility>

#include "engine/statics/static_reset.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/mini_game_level_rule.hpp"

namespace yolkrise {

namespace {

// Old levels 6 to 14 that are not mini-game levels, two to a new level.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kMigrationTable{
    {{6, 6}, {7, 6}, {8, 7}, {9, 7}, {11, 8}, {12, 8}, {13, 9}, {14, 9}}};

}  // namespace

std::int32_t LevelNumberMigration::NewLevelMappingFromOldLevel(std::int32_t oldLevel) {
  if (!s_totalLevelsAtFirstUse) s_totalLevelsAtFirstUse = LevelInfoService::TotalLevels();
  return NewLevelMappingFromOldLevel(oldLevel, *s_totalLevelsAtFirstUse);
}

std::int32_t LevelNumberMigration::NewLevelMappingFromOldLevel(std::int32_t oldLevel, std::int32_t totalLevels) {
  if (oldLevel < 5 || IsMiniGameLevel(oldLevel)) return oldLevel;
  if (oldLevel <= 14) {
    for (const auto& [from, to] : kMigrationTable)
      if (from == oldLevel) return to;
  }
  // Old 16, 17 and 18 give 11, and the fourth counted level, 19, moves on to 12. The step jumps
  // over a mini-game number, so old 31 goes from 14 to 16.
  std::int32_t level = 11;
  std::int32_t count = 0;
  for (std::int32_t old = 16; old <= oldLevel; ++old) {
    if (IsMiniGameLevel(old)) continue;
    if (count > 2) {
      level += IsMiniGameLevel(level + 1) ? 2 : 1;
      // With 20 levels in total the answer stops at 19, as 20 is a mini-game level.
      if (level >= totalLevels) return IsMiniGameLevel(totalLevels) ? totalLevels - 1 : totalLevels;
      count = 0;
    }
    ++count;
  }
  return level;
}

namespace {

// Each test migrates its own save.
const engine::StaticReset kReset{&LevelNumberMigration::Reset};

}  // namespace

}  // namespace yolkrise
