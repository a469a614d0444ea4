#pragma once

#include <cstdint>

namespace yolkrise {

/// The screens a scene manager shows, hides and swaps.
enum class UIType : std::int32_t {
  Unset = 0,
  Title,
  Leaderboard,
  PlayerSkin,
  Gameplay,
  GameOver,
  LevelEnd,
  Share,
  LevelEndMini,
  PassiveNarrative,
  InteriorRoomsUI,
};

}  // namespace yolkrise
