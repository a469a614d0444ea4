#pragma once

#include <cstdint>

namespace yolkrise {

/// What a gameplay object is, as flags; one object may carry several.
enum class ObjectTag : std::int32_t {
  Unset = 0,
  PlayerHead = 1,
  PlayerBody = 2,
  FeverBullet = 4,
  TerrainStatic = 8,
  TerrainMoving = 16,
  TerrainFever = 32,
  TerrainIndestructible = 64,
  TerrainSpike = 128,
  Enemy = 256,
  Trigger = 512,
  DroppedCoin = 1024,
  RewardedEnemy = 2048,
};

constexpr ObjectTag operator|(ObjectTag a, ObjectTag b) {
  return static_cast<ObjectTag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ObjectTag operator&(ObjectTag a, ObjectTag b) {
  return static_cast<ObjectTag>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace yolkrise
