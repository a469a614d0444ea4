#pragma once

#include "gameplay/flow/game_state.hpp"

namespace yolkrise {

/// The state of the play and its queries. The collision handlers ask the queries; only
/// the game flow writes `State`.
class GameStateUtility {
 public:
  static inline GameState State = GameState::Idle;

  static bool IsGameRunning() { return State == GameState::InGame || State == GameState::Win; }
  static bool IsInDeathState() { return State == GameState::Death; }
  static bool IsInWinState() { return State == GameState::Win; }
};

}  // namespace yolkrise
