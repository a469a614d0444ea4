/*
 * Hides the enemy below its resting place on the first frame and raises it in a routine when its
 * trigger calls. With spawn animation off, it simply stays where it was placed.
 */
#include "gameplay/enemies/ground_enemy_controller.hpp"

#include <algorithm>

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

void GroundEnemyController::OnFirstFrame() {
  BaseEnemyController::OnFirstFrame();
  if (!m_shouldAnimateSpawn) return;
  m_restHeight = GetTransform().LocalPosition().y;
  // A rest height of 2 and an enemy height of 1.5 give a hidden height of 0.5.
  m_hiddenHeight = m_restHeight - m_enemyHeight;
  PlaceAtHeight(m_hiddenHeight);
}

void GroundEnemyController::PlaceAtHeight(float localY) {
  GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, localY, 0.0f});
}

void GroundEnemyController::ResetEnemy() {
  BaseEnemyController::ResetEnemy();
  m_elapsed = 0.0f;
  // Also ends a pop-up still under way, since the routine loops on this flag.
  m_animating = false;
  if (m_shouldAnimateSpawn) PlaceAtHeight(m_hiddenHeight);
}

void GroundEnemyController::HandleAnimationInitialization() {
  if (!m_shouldAnimateSpawn || m_animating) return;
  m_animating = true;
  StartRoutine(StartAnimatingEnemy());
}

engine::Routine GroundEnemyController::StartAnimatingEnemy() {
  engine::Transform& transform = GetTransform();
  const engine::Vec3 local = transform.LocalPosition();
  const engine::Vec3 target{local.x, m_restHeight, local.z};
  const engine::Vec3 origin{local.x, m_hiddenHeight, local.z};
  while (m_animating) {
    m_elapsed += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
    // With heights 0.5 to 2 and a duration of 0.25, 0.1 seconds give t = 0.4 and a height of 1.1.
    // A duration of zero gives 1 and avoids the division.
    const float t = m_startAnimationDuration > 0.0f ? std::clamp(m_elapsed / m_startAnimationDuration, 0.0f, 1.0f) : 1.0f;
    transform.SetLocalPosition({origin.x, origin.y + (target.y - origin.y) * t, origin.z});
    if (m_elapsed >= m_startAnimationDuration) {
      m_animating = false;
      transform.SetLocalPosition(target);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace yolkrise
