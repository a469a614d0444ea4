#pragma once

#include "core/runtime/game_component.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"

namespace yolkrise {

/// The pool of flying coins; fills itself at start-up.
class AnimatedCoinPoolManagerComponent : public PoolManagerComponent, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("AnimatedCoinPoolManagerComponent")
 public:
  /// Fills the initial pool.
  engine::Routine InitialiseComponent() override;
};

}  // namespace yolkrise
