/*
 * Registers this pool with the static utility, fills it, then waits one frame before its start-up
 * step ends.
 */
#include "gameplay/terrain/terrain_destruction_pool_manager_component.hpp"

#include "gameplay/terrain/terrain_destruction_pool_utility.hpp"

namespace yolkrise {

engine::Routine TerrainDestructionPoolManagerComponent::InitialiseComponent() {
  TerrainDestructionPoolUtility::Register(this);
  FillInitialPool();
  co_await engine::NextFrame();
}

}  // namespace yolkrise
