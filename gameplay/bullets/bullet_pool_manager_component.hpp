#pragma once

#include "core/runtime/game_component.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"

namespace yolkrise {

/// The pool of the bird's bullets, filled during start-up.
class BulletPoolManagerComponent : public PoolManagerComponent, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("BulletPoolManagerComponent")

 public:
  engine::Routine InitialiseComponent() override;
};

}  // namespace yolkrise
