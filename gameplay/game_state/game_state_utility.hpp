#pragma once

#include "gameplay/game_state/game_state.hpp"
#include "gameplay/game_state/game_type.hpp"

namespace yolkrise {

/// The state of the play and its queries. The collision handlers ask the queries; only
/// the game flow writes `State` and `Type`.
class GameStateUtility {
 public:
  static inline GameState State = GameState::Idle;
  /// The mode of the current game; the game flow writes it together with the analytics' copy.
  static inline GameType Type = GameType::Unset;

  static bool IsGameRunning() { return State == GameState::InGame || State == GameState::Win; }
  static bool IsInDeathState() { return State == GameState::Death; }
  static bool IsInWinState() { return State == GameState::Win; }
};

/// The mode of the current game, for any folder that needs no more of the game flow.
inline GameType CurrentGameType() { return GameStateUtility::Type; }

}  // namespace yolkrise
