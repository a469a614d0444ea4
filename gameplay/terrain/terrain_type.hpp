#pragma once

#include <cstdint>

namespace yolkrise {

/// The kind of a terrain block; it chooses the colours of the block's destruction burst.
enum class TerrainType : std::int32_t {
  Dirt = 0,
  Grass = 1,
  Spike = 2,
  Concrete = 3,
};

}  // namespace yolkrise
