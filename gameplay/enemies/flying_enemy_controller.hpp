#pragma once

#include "gameplay/enemies/base_enemy_controller.hpp"

namespace yolkrise {

/// An enemy that waits in the air and flies left once the bird passes its movement trigger.
class FlyingEnemyController : public BaseEnemyController {
  ENGINE_COMPONENT("FlyingEnemyController")

 public:
  /// Alive again, at rest where it started.
  void ResetEnemy() override;

  template <class V>
  friend void Fields(V& v, FlyingEnemyController& c) {
    BaseFields(v, c);
  }

 protected:
  void OnFirstFrame() override;
  /// A flying enemy is parked by its reset, not stopped below the camera.
  void Update() override {}

 private:
  engine::Vec3 m_startPosition{};
};

}  // namespace yolkrise
