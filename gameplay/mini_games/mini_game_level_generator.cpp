/*
 * Builds the piece string of a mini-game level, either from the level's own data or by drawing
 * names from a library.
 */
#include "gameplay/mini_games/mini_game_level_generator.hpp"

#include "core/logging/log_utility.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"
#include "gameplay/level_info/level_info_service.hpp"

namespace yolkrise {

std::string MiniGameLevelGenerator::GenerateLevelForMiniGame(std::int32_t levelOrder, bool allLevelsFinished) const {
  const auto level = LevelInfoService::GetLevelInfoWithOrder(levelOrder);
  if (!allLevelsFinished && level && level->LevelPieces != kRandomLevel) return level->LevelPieces;
  // A count of zero or less gives an empty text without a warning, before the library is loaded.
  if (LevelPieceCount <= 0) return {};
  const auto library = _MiniGamePieceLibrary.Load();
  if (!library || library->GetLibraryCount() == 0) {
    vantrel::runtime::LogUtility::Warning("Mini-game: no piece library to draw {0} pieces from.", LevelPieceCount);
    return {};
  }
  std::string text;
  for (std::int32_t i = 0; i < LevelPieceCount; ++i) {
    // Separators go only between pieces, so three pieces get two.
    if (i > 0) text += LevelPieceSeries::LevelPiecesSeparator;
    text += library->GetRandomPieceName();
  }
  return text;
}

}  // namespace yolkrise
