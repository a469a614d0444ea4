/*
 * Keeps a reference to the registered pool manager and passes requests for a burst on to it.
 */
#include "gameplay/terrain/terrain_destruction_pool_utility.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/terrain/terrain_destruction_pool_manager_component.hpp"

namespace yolkrise {

void TerrainDestructionPoolUtility::Register(TerrainDestructionPoolManagerComponent* manager) { s_manager = manager; }

PoolableObject* TerrainDestructionPoolUtility::Take(engine::Vec3 position, float rotation) {
  // The z of the position is dropped: (2, 5, 9) asks for a burst at x 2, y 5.
  return PoolUtility::GetPoolableObject(s_manager.Get(), position.x, position.y, rotation);
}

namespace {

// The pool goes with its test's world.
const engine::StaticReset kReset{[] { TerrainDestructionPoolUtility::Register(nullptr); }};

}  // namespace

}  // namespace yolkrise
