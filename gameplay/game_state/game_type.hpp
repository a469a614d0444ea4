#pragma once

#include <cstdint>

namespace yolkrise {

/// The mode of the current game.
enum class GameType : std::int32_t {
  Unset = 0,
  Normal = 1,
  DailyChallenge = 2,
  /// Never assigned; the analytics still know its name.
  Endless = 3,
  LiveEventChallenge = 4,
  MiniGame = 5,
  Interior = 6,
};

}  // namespace yolkrise
