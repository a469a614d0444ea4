#pragma once

#include "core/runtime/game_component.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"

namespace yolkrise {

/// The pool of destruction bursts, filled during start-up so that breaking blocks in play
/// creates no objects.
class TerrainDestructionPoolManagerComponent : public PoolManagerComponent, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("TerrainDestructionPoolManagerComponent")

 public:
  engine::Routine InitialiseComponent() override;
};

}  // namespace yolkrise
