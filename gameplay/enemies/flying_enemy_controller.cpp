#include "gameplay/enemies/flying_enemy_controller.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

void FlyingEnemyController::OnFirstFrame() {
  BaseEnemyController::OnFirstFrame();
  m_startPosition = GetTransform().LocalPosition();
}

void FlyingEnemyController::ResetEnemy() {
  BaseEnemyController::ResetEnemy();
  if (auto* physics = Physics()) {
    physics->SetGravityEnabled(false);
    physics->SetTargetVelocity({});
  }
  GetTransform().SetLocalPosition(m_startPosition);
}

}  // namespace yolkrise
