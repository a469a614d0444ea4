#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// What happened in the current run. One instance lives for the whole application (held
/// by the analytics game data); `Clear` begins a new run's counts at each game start.
struct LevelRunStats {
  bool DidClearLevel = false;
  std::int32_t CoinsEarnedInLevel = 0;
  std::int32_t PointsEarnedInLevel = 0;
  std::int32_t ReviveCountInLevel = 0;
  std::int32_t CurrentLevelPieceIndex = 0;
  std::string CurrentLevelPieceID;
  std::int32_t EggsLaid = 0;
  std::int32_t PerfectLandings = 0;
  bool IsFreeLiveEventGame = false;
  std::int32_t MiniGameEnemiesDestroyed = 0;
  std::int32_t MiniGameEnemiesSpawned = 0;
  std::int32_t KeysCollected = 0;
  std::int32_t Checkpoint = 0;

  /// Zeroes the counts of a run; the level-piece id, the free-game flag and the checkpoint
  /// carry over until they are written again.
  void Clear() {
    DidClearLevel = false;
    CoinsEarnedInLevel = 0;
    PointsEarnedInLevel = 0;
    ReviveCountInLevel = 0;
    CurrentLevelPieceIndex = 0;
    EggsLaid = 0;
    PerfectLandings = 0;
    MiniGameEnemiesDestroyed = 0;
    MiniGameEnemiesSpawned = 0;
    KeysCollected = 0;
  }
};

}  // namespace yolkrise
