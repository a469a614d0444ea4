#pragma once

#include <cstdint>
#include <optional>

#include "core/config/records/level_info.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"

namespace yolkrise {

/// The game's way to the level database. Keeps the last registered database; while none is
/// registered (or once it is gone) every lookup answers none and both counts 0.
class LevelInfoService final {
 public:
  LevelInfoService() = delete;

  /// A later registration replaces an earlier one; null forgets it (tests).
  static void Register(LevelInfoDatabaseManagerComponent* database) { s_database = database; }

  static std::optional<LevelInfo> GetLevelInfoWithID(std::int32_t levelId);
  static std::optional<LevelInfo> GetLevelInfoWithOrder(std::int32_t order);
  static std::optional<LevelInfo> GetFirstLevel();
  static std::optional<LevelInfo> GetLastLevel();
  static std::optional<LevelInfo> GetNextLevelByOrder(std::int32_t order);
  static std::optional<LevelInfo> GetNextLevelByID(std::int32_t levelId);
  static std::optional<LevelInfo> GetPreviousLevel(std::int32_t order);
  static std::int32_t TotalEnabledLevels();
  static std::int32_t TotalLevels();

 private:
  // The database's answer, or `fallback` while none is registered.
  template <class R, class Ask>
  static R FromDatabase(R fallback, Ask ask) {
    const auto* database = s_database.Get();
    return database ? ask(*database) : fallback;
  }

  static inline engine::Ref<LevelInfoDatabaseManagerComponent> s_database;
};

}  // namespace yolkrise
