/*
 * Reports the first enabled classic level whose piece sets give it no piece, following the chain
 * from level to set IDs to piece IDs; the piece IDs themselves are not looked up.
 */
#include "core/config/buildable_levels.hpp"

#include <algorithm>

#include "engine/text/split.hpp"

namespace yolkrise {

namespace {

// Set IDs and piece IDs are separated by ':' in the level and set texts.
constexpr char kSeparator = ':';

bool NamesAPiece(const SharedAppConfig& config, const LevelInfo& level) {
  for (const std::string_view setId : engine::Split(level.LevelPieces, kSeparator, engine::EmptyParts::Drop)) {
    // An unknown set ID is passed over like a set without pieces; one usable set is enough.
    const LevelPieceSetData* set = config.FindLevelPieceSetWithID(setId);
    if (set && !engine::Split(set->LevelPieces, kSeparator, engine::EmptyParts::Drop).empty()) return true;
  }
  return false;
}

}  // namespace

std::string UnbuildableLevels(const SharedAppConfig& config) {
  const auto& levels = config.LevelConfig;
  // Asked first: with no enabled level the loop below would find nothing and return the empty text
  // that means playable.
  if (std::none_of(levels.begin(), levels.end(), [](const LevelInfo& l) { return l.IsEnabled; })) return "no level is enabled";
  for (const LevelInfo& level : levels)
    if (level.IsEnabled && !level.IsMiniGame && !NamesAPiece(config, level))
      return "level " + std::to_string(level.LevelID) + " ('" + level.LevelPieces + "') names no level piece";
  return {};
}

}  // namespace yolkrise
