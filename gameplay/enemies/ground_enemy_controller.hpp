#pragma once

#include "gameplay/enemies/base_enemy_controller.hpp"

namespace yolkrise {

/// An enemy that waits below the ground and pops up once when the bird comes near.
class GroundEnemyController : public BaseEnemyController {
  ENGINE_COMPONENT("GroundEnemyController")

 public:
  void ResetEnemy() override;
  /// Starts the pop-up unless it is running or spawning is not animated.
  void HandleAnimationInitialization();
  engine::Routine StartAnimatingEnemy();

  template <class V>
  friend void Fields(V& v, GroundEnemyController& c) {
    BaseFields(v, c);
    v("_StartAnimationDuration", c.m_startAnimationDuration);
    v("_EnemyHeight", c.m_enemyHeight);
    v("_ShouldAnimateSpawn", c.m_shouldAnimateSpawn);
  }

 protected:
  void OnFirstFrame() override;

 private:
  void PlaceAtHeight(float localY);

  float m_startAnimationDuration = 0.25f;
  float m_enemyHeight = 0.0f;
  bool m_shouldAnimateSpawn = true;
  bool m_animating = false;
  float m_restHeight = 0.0f;
  float m_hiddenHeight = 0.0f;
  float m_elapsed = 0.0f;
};

}  // namespace yolkrise
