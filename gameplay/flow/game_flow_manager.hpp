#pragma once

#include "gameplay/flow/game_type.hpp"

namespace yolkrise {

/// The static coordinator of a play: here its game type, which the collision rules read.
class GameFlowManager {
 public:
  static GameType CurrentGameType() { return s_gameType; }
  static void SetGameType(GameType type) { s_gameType = type; }

 private:
  static inline GameType s_gameType = GameType::Unset;
};

}  // namespace yolkrise
