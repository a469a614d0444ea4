#pragma once

#include <cstdint>

namespace yolkrise {

/// What the death part of the game flow keeps between a death and the next game.
struct PlayerDeathState {
  std::int32_t scoreAtDeath = 0;
  bool hasNewHighScore = false;
};

/// The game flow's end of a lost run: the death, the game over after the camera shake, the
/// revive, the restart and the points for an advert, all leaving through `RestartLevel`.
/// It owns the score taken at the death and whether the last recorded score was a high score.
class PlayerDeathFlow final {
 public:
  PlayerDeathFlow() = delete;

  static void HandlePlayerDeath();
  static void HandleCameraShakeStopped();
  static void HandleRestartButtonPressed();
  static void HandleReviveButtonPressed();
  static void HandleRVPointsButtonPressed();
  static void ReloadGameScene();
  static void RestartLevel();
  static void RecordScore(std::int32_t score);
  static std::int32_t DailyChallengePointsForRV();
  /// The restart follows once the rate-me popup that is about to show closes (or fails to show).
  static void RestartWhenRateMeCloses();

  static std::int32_t ScoreAtDeath() { return s_state.scoreAtDeath; }
  static bool HasNewHighScore() { return s_state.hasNewHighScore; }
  static void Reset() { s_state = {}; }

 private:
  static void RevivePlayer();
  static void OnReviveAdCompleted();
  static void OnReviveAdFailed();
  static void GrantRVPoints();
  static void ResetAndSaveScore();
  static void ShowRateMeOnHighScoreThenRestart();
  static void HandleRateMePopupClosed();
  static void ResetSkipLevelIntervalIfDue();

  static inline PlayerDeathState s_state;
};

}  // namespace yolkrise
