#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/level_pieces/level_piece_series.hpp"

namespace yolkrise {

/// Turns a level number into the series of its pieces.
class LevelPieceSeriesLoader final {
 public:
  LevelPieceSeriesLoader() = delete;

  /// The series of the level of that order (or the next enabled one), from the checkpoint
  /// on; the level played becomes the current classic level. When no enabled level is at or
  /// after the order, the nearest one before it is played; with no level at all the series
  /// is empty (logged).
  static std::shared_ptr<LevelPieceSeries> LoadLevelPieceSeries(std::int32_t levelOrder, std::int32_t checkpointIndex);
};

}  // namespace yolkrise
