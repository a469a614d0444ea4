#pragma once

#include <cstdint>

namespace yolkrise {

/// What a contact means; each collision handler uses the members that concern it.
enum class CollisionResult : std::int32_t {
  None = 0,
  Fever = 1,
  Death = 2,
  EggExplode = 3,
  EggStop = 4,
  BulletHit = 5,
  PlayerStack = 6,
  WinAnimationFinish = 7,
  AboveTerrain = 8,
  EggFeverExplode = 9,
  DeathByTerrain = 10,
  RewardedEnemy = 11,
  CoinPick = 12,
};

}  // namespace yolkrise
