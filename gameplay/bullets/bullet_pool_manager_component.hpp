#pragma once

#include <string_view>

#include "core/runtime/game_component.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"

namespace yolkrise {

/// The pool of the bird's bullets, filled during start-up.
class BulletPoolManagerComponent : public PoolManagerComponent, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("BulletPoolManagerComponent")

 public:
  engine::Routine InitialiseComponent() override;
  /// Every bullet made so far, handed out or waiting, shows the skin's bullet from its next
  /// spawn; a key that names no skin changes nothing.
  void ChangeBulletSkin(std::string_view skinKey);
};

}  // namespace yolkrise
