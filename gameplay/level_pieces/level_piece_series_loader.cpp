/*
 * Tries the exact level, then the following, then the preceding one, stopping at the first found,
 * and fills a series from it. The result is never null: with no level the series is returned
 * unfilled.
 */
#include "gameplay/level_pieces/level_piece_series_loader.hpp"

#include "core/logging/log_utility.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_progression_service.hpp"

namespace yolkrise {

std::shared_ptr<LevelPieceSeries> LevelPieceSeriesLoader::LoadLevelPieceSeries(std::int32_t levelOrder,
                                                                              std::int32_t checkpointIndex) {
  std::optional<LevelInfo> level = LevelInfoService::GetLevelInfoWithOrder(levelOrder);
  if (!level) level = LevelInfoService::GetNextLevelByOrder(levelOrder);
  if (!level) level = LevelInfoService::GetPreviousLevel(levelOrder);
  auto series = std::make_shared<LevelPieceSeries>();
  if (!level) {
    vantrel::runtime::LogUtility::Error("Level {0}: no enabled level to play; the level is empty.", levelOrder);
    return series;
  }
  // Stores the order of the level found, which may differ from the one asked for. The checkpoint
  // index is passed on unchanged and clamped by Init.
  LevelProgressionService::SetCurrentClassicLevel(level->LevelOrder);
  series->Init(*level, checkpointIndex);
  return series;
}

}  // namespace yolkrise
