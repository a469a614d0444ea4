#pragma once

#include <unordered_map>
#include <unordered_set>

namespace engine {
class World;
}

namespace yolkrise {

/// What happened in one frame of play, as the autoplay report counts it.
struct PlayCounts {
  int feverActivations = 0;
  int bulletsFired = 0;
  int enemiesKilled = 0;
  int terrainDestroyed = 0;
};

/// Looks at the world once per frame and tells what began in that frame: fever mode, bullets
/// leaving the pool, enemies killed (a rewarded enemy that only falls is no kill) and blocks
/// destroyed. A block or an enemy that its piece brings back counts again when it goes again.
class PlayCounters {
 public:
  PlayCounts Observe(const engine::World& world);

 private:
  std::unordered_set<int> m_flyingBullets;
  std::unordered_map<int, bool> m_killed;     // by enemy id: killed when last seen
  std::unordered_map<int, bool> m_destroyed;  // by block id: destroyed when last seen
  bool m_wasInFever = false;
};

}  // namespace yolkrise
