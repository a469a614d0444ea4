#pragma once

#include <cstdint>

#include "gameplay/game_state/game_type.hpp"

namespace yolkrise {

/// The counters and flags the game flow keeps across the games of one launch. A plain
/// struct: `= {}` puts every field back at its launch value, so a reset can forget none.
struct GameFlowRun {
  bool didReviveInCurrentGame = false;
  bool isCurrentLevelNew = true;
  bool didPlayedLevelInCurrentSession = false;
  bool canShowDeathAds = false;
  GameType previousGameType = GameType::Unset;
  /// Deaths since the skip-level offer was last reset.
  std::int32_t skipLevelInterval = 0;
  std::int32_t miniGameStartCoinCount = 0;
  /// The coins the running mini-game itself paid (its rewards), taken back when it fails;
  /// coins credited meanwhile by anything else stay.
  std::int32_t miniGamePaidCoins = 0;
  std::int32_t dailyChallengeRunPoints = 0;
  bool pendingCoinRewardAnimation = false;
  bool pendingPlayerSkinReload = false;
  /// The localiser's languages were added (once a launch).
  bool didAddLanguages = false;
  std::int32_t encounteredEnemyCount = 0;
  std::int32_t miniGameDefeatedEnemyCount = 0;
};

}  // namespace yolkrise
