#pragma once

#include <cstdint>
#include <optional>

namespace yolkrise {

/// Maps level numbers of saves made before the levels were regrouped: every three old levels
/// that are not mini-game levels became one new level, and mini-game levels (multiples of 5)
/// keep their number. The total level count is taken when the mapping is first used.
class LevelNumberMigration final {
 public:
  LevelNumberMigration() = delete;

  /// The new level of an old one, against the total level count of the first use.
  static std::int32_t NewLevelMappingFromOldLevel(std::int32_t oldLevel);
  /// The same against a given total level count; never answers above it.
  static std::int32_t NewLevelMappingFromOldLevel(std::int32_t oldLevel, std::int32_t totalLevels);
  /// Forgets the total taken at the first use (tests, and a new level database).
  static void Reset() { s_totalLevelsAtFirstUse.reset(); }

 private:
  static inline std::optional<std::int32_t> s_totalLevelsAtFirstUse;
};

}  // namespace yolkrise
