/*
 * Gives static access to the level database, so callers need no reference to the component. Each
 * query hands `FromDatabase` an empty or zero answer along with a lambda that asks the database;
 * the lookup rules themselves live in the database class.
 */
#include "gameplay/level_info/level_info_service.hpp"

#include "engine/statics/static_reset.hpp"

namespace yolkrise {

namespace {
using Database = LevelInfoDatabaseManagerComponent;
using Level = std::optional<LevelInfo>;
}  // namespace

Level LevelInfoService::GetLevelInfoWithID(std::int32_t levelId) {
  return FromDatabase<Level>(std::nullopt, [&](const Database& d) { return d.GetLevelInfoWithID(levelId); });
}

Level LevelInfoService::GetLevelInfoWithOrder(std::int32_t order) {
  return FromDatabase<Level>(std::nullopt, [&](const Database& d) { return d.GetLevelInfoWithOrder(order); });
}

// When the level of order 1 is switched off, this is the next enabled one.
Level LevelInfoService::GetFirstLevel() {
  return FromDatabase<Level>(std::nullopt, [](const Database& d) { return d.GetFirstLevel(); });
}

Level LevelInfoService::GetLastLevel() {
  return FromDatabase<Level>(std::nullopt, [](const Database& d) { return d.GetLastLevel(); });
}

// Strictly after the given order: 3 starts the search at order 4.
Level LevelInfoService::GetNextLevelByOrder(std::int32_t order) {
  return FromDatabase<Level>(std::nullopt, [&](const Database& d) { return d.GetNextLevelByOrder(order); });
}

Level LevelInfoService::GetNextLevelByID(std::int32_t levelId) {
  return FromDatabase<Level>(std::nullopt, [&](const Database& d) { return d.GetNextLevelByID(levelId); });
}

// `order` belongs to the current level, which is itself left out of the search.
Level LevelInfoService::GetPreviousLevel(std::int32_t order) {
  return FromDatabase<Level>(std::nullopt, [&](const Database& d) { return d.GetPreviousLevelByOrder(order); });
}

std::int32_t LevelInfoService::TotalEnabledLevels() {
  return FromDatabase<std::int32_t>(0, [](const Database& d) { return d.TotalEnabledLevels(); });
}

// Counts switched-off levels too, so it is the highest order `GetLevelInfoWithOrder` accepts.
std::int32_t LevelInfoService::TotalLevels() {
  return FromDatabase<std::int32_t>(0, [](const Database& d) { return d.TotalLevels(); });
}

namespace {

// The database goes with its test's world.
const engine::StaticReset kReset{[] { LevelInfoService::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise
