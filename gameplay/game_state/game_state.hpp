#pragma once

#include <cstdint>

namespace yolkrise {

/// The state of the play; only the game flow writes it.
enum class GameState : std::int32_t {
  Idle = 0,
  InGame = 1,
  Death = 2,
  Win = 3,
};

}  // namespace yolkrise
