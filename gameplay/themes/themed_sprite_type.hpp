#pragma once

#include <cstdint>

namespace yolkrise {

/// What a themed sprite shows of the current level theme; stored as its number.
enum class ThemedSpriteType : std::int32_t {
  None = 0,
  Dirt = 1,
  Grass = 2,
  Spike = 3,
  Arrow = 4,
  NextGrass = 5,
  NextDirt = 6,
};

}  // namespace yolkrise
