#pragma once

#include "engine/object/ref.hpp"
#include "gameplay/enemies/base_enemy_controller.hpp"
#include "gameplay/pooling/poolable_object.hpp"

namespace yolkrise {

/// An enemy that waits in the air and flies left once the bird passes its movement trigger.
/// A warning announces it before; the warning goes once the enemy is in view or dead.
class FlyingEnemyController : public BaseEnemyController {
  ENGINE_COMPONENT("FlyingEnemyController")

 public:
  /// The warning indicator shown for this enemy, or none.
  engine::Ref<PoolableObject> Indicator;

  void HandleEnemyDeath() override;
  /// Alive again, at rest where it started, to be announced again.
  void ResetEnemy() override;
  /// Takes the warning down and gives its indicator back to its pool.
  void HideWarningIndicator();
  bool IsWarningHidden() const { return m_warningHidden; }

  template <class V>
  friend void Fields(V& v, FlyingEnemyController& c) {
    BaseFields(v, c);
  }

 protected:
  void OnFirstFrame() override;
  /// A flying enemy is parked by its reset, not stopped below the camera; it watches for
  /// the moment it comes into view instead.
  void Update() override { CheckVisible(); }

 private:
  void CheckVisible();

  engine::Vec3 m_startPosition{};
  bool m_warningHidden = false;
};

}  // namespace yolkrise
