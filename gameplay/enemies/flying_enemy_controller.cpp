/*
 * Adds a start position and a warning indicator to the shared enemy life cycle. Each frame it
 * checks whether the enemy has come into view, and a reset makes it ready for another flight.
 */
#include "gameplay/enemies/flying_enemy_controller.hpp"

#include "engine/object/game_object.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

void FlyingEnemyController::OnFirstFrame() {
  BaseEnemyController::OnFirstFrame();
  m_startPosition = GetTransform().LocalPosition();
}

void FlyingEnemyController::CheckVisible() {
  if (m_warningHidden || !GameStateUtility::IsGameRunning()) return;
  const engine::Collider2D* collider = ContactCollider();
  if (!collider || !CameraBoundsHelper::IsSceneObjectVisibleInCamera(RenderCameraComponent::MainCamera(), collider->GetBounds()))
    return;
  HideWarningIndicator();
  // Ends the per-frame visibility check until ResetEnemy clears the flag.
  m_warningHidden = true;
}

void FlyingEnemyController::HideWarningIndicator() {
  PoolableObject* indicator = Indicator.Get();
  if (!indicator) return;
  indicator->GetGameObject().SetActive(false);
  indicator->PooledObjectRemove.Raise();
  // Clearing the reference makes a second call return early, so an indicator is given back to its
  // pool once.
  Indicator = {};
}

void FlyingEnemyController::HandleEnemyDeath() {
  HideWarningIndicator();
  BaseEnemyController::HandleEnemyDeath();
}

void FlyingEnemyController::ResetEnemy() {
  BaseEnemyController::ResetEnemy();
  if (auto* physics = Physics()) {
    physics->SetGravityEnabled(false);
    // Stops the flight begun by the movement trigger; otherwise the enemy would leave its start
    // position again at once.
    physics->SetTargetVelocity({});
  }
  m_warningHidden = false;
  GetTransform().SetLocalPosition(m_startPosition);
}

}  // namespace yolkrise
