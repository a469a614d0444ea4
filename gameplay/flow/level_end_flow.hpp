#pragma once

#include <cstdint>
#include <functional>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "gameplay/game_state/ui_type.hpp"

namespace yolkrise {

/// What the level-end part of the game flow keeps about the loaded level's end.
struct LevelEndState {
  engine::Ref<engine::GameObject> levelEnd;
  bool isContinuingAfterLevelEnd = false;
  bool isRewardedNextLevelPending = false;
};

/// The game flow's winning end of a run and what leads to the next one: the win sequence,
/// the level-end offers (advert coins, slot machine, limited skins, rate-me), the skip from
/// the game over, and the post-game popup chain of the next level load. It owns the level
/// end of the loaded level and the guards that let a level end go on only once.
class LevelEndFlow final {
 public:
  LevelEndFlow() = delete;

  /// The gameplay screen's progress bar ends there.
  static void SetLevelEnd(engine::GameObject& levelEnd);
  static engine::GameObject* LevelEnd() { return s_state.levelEnd.Get(); }
  static void HandlePlayerCrossedLevelEnd();
  static void HandleNextLevelButtonPressed();
  static void HandleRewardedNextLevelButtonPressed();
  static void HandleMiniGameRewardedNextLevelButtonPressed(std::int32_t amount);
  /// The coins of a watched level-end advert: added and saved in the same step, so that an
  /// app killed right after the advert still has them at the next start.
  static void GrantRewardedCoins(std::int32_t amount);
  static void HandleSlotMachineRVRollsRefreshButtonPressed();
  static void DismissSlotMachineGame();
  static void HideElementsForRateMePopupDisplay();
  static void HandleSkipLevelButtonPressed(const std::function<void()>& startCooldown);
  static void RunPostGameChain();
  static bool IsContinuingAfterLevelEnd() { return s_state.isContinuingAfterLevelEnd; }
  /// A new scene brings a new level end: the guards of the last one are lifted.
  static void ClearContinuation();
  static void Reset() { s_state = {}; }

 private:
  /// A game in progress, or a challenge whose dead bird was carried to the level end.
  static bool CanWin();
  static void CompleteLevel(GameType type);
  static void AdvanceLevel();
  static void FinishMiniGame();
  static engine::Routine WinRoutine(UIType target);
  static void ShowLevelEndUI(UIType from);
  static void EndGameForNextLevel();
  static void ContinueAfterLevelEnd();
  static bool IsSlotMachineDue();
  static void RewardCoinsAndContinue(std::int32_t amount);
  static void ShowLimitedRVSkinsPopup();
  static void HandleLimitedRVSkinsPopupClosed();
  static void ShowRateMeThenRestart();
  static void SkipLevel();

  static inline LevelEndState s_state;
};

}  // namespace yolkrise
