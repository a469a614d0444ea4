#pragma once

#include <cstdint>

namespace yolkrise {

/// Which level to play: the current classic level, or once every level is finished a
/// random replay level outside the first, blacklisted ones and never a mini-game level.
class CurrentLevelUtility final {
 public:
  CurrentLevelUtility() = delete;

  static std::int32_t CurrentLevel();
  /// The level number the screens show: one past the finished levels.
  static std::int32_t CurrentLevelForUI();
  /// Draws the next replay level once every level is finished.
  static void HandlePlayerWillMoveToNextLevel();
  /// Puts the player on level `level` (from 1 to the level count) with every level before it
  /// finished and no checkpoint; false, changing nothing, for a level out of range.
  static bool TryToSetCurrentLevel(std::int32_t level);

  /// The level the game in progress plays (written by the game flow when a game starts).
  static std::int32_t PlayingLevel() { return s_playingLevel; }
  static void SetPlayingLevel(std::int32_t level) { s_playingLevel = level; }
  /// 0 while none is drawn.
  static std::int32_t ReplayLevel() { return s_replayLevel; }
  static void SetReplayLevel(std::int32_t level) { s_replayLevel = level; }

 private:
  /// Uniform over the levels after the blacklisted ones, the last level excluded; the last
  /// level itself when that range is empty.
  static std::int32_t PickRandomReplayLevel();
  /// A mini-game level is replaced by the level before it, or by the last level when that
  /// one is blacklisted.
  static std::int32_t PlayableReplayLevel(std::int32_t level);
  static std::int32_t FirstReplayableLevel();

  static inline std::int32_t s_replayLevel = 0;
  static inline std::int32_t s_playingLevel = 0;
};

}  // namespace yolkrise
