/*
 * Holds the life cycle the enemy kinds share: standing without gravity, dying in a burst, falling
 * off the screen, and being reset. Death and fall both set m_dead, so whichever comes first shuts
 * out the other until ResetEnemy clears it.
 */
#include "gameplay/enemies/base_enemy_controller.hpp"

#include "core/facades/gradient_utility.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/terrain/terrain_destruction_controller.hpp"
#include "gameplay/terrain/terrain_destruction_pool_utility.hpp"

namespace yolkrise {

void BaseEnemyController::Awake() {
  if (auto* physics = m_physics.Get()) physics->SetGravityEnabled(false);
}

// Called from the final Start, so a kind that overrides this must call it to have its enemy
// counted.
void BaseEnemyController::OnFirstFrame() { RunReports::EnemyEncountered.Raise(); }

// Does nothing until a fall has switched gravity on. Once the enemy is at or below the camera's
// lower edge, gravity goes off again.
void BaseEnemyController::StopFallBelowCamera() {
  YolkyPhysicsScript* physics = m_physics.Get();
  if (physics == nullptr || !physics->GravityEnabled()) return;
  const engine::Vec3 bottom = CameraBoundsHelper::CameraLowerBound(RenderCameraComponent::MainCamera());
  if (GetTransform().Position().y <= bottom.y) physics->SetGravityEnabled(false);
}

void BaseEnemyController::SetAlive(bool alive) {
  if (auto* sprite = m_spriteRenderer.Get()) sprite->SetEnabled(alive);
  if (auto* collider = m_collider.Get()) collider->SetEnabled(alive);
}

void BaseEnemyController::HandleEnemyDeath() {
  if (m_dead) return;
  // Set before the reports are raised, so a handler that leads back here cannot count the same
  // death twice.
  m_dead = true;
  SetAlive(false);
  RunReports::EnemyKilled.Raise();
  PlayDestructionEffect();
  const engine::Vec3 position = GetTransform().Position();
  // A mini-game reports just the death and its place; the other game types score, after first
  // reporting a rewarded enemy.
  if (CurrentGameType() != GameType::MiniGame) {
    if (m_isRewardedEnemy) RunReports::RewardedEnemyKilled.Raise(position);
    RunReports::PlayerScored.Raise();
  } else {
    RunReports::EnemyDied.Raise(position);
  }
}

void BaseEnemyController::PlayDestructionEffect() {
  const engine::Transform& transform = GetTransform();
  auto* effect = TerrainDestructionPoolUtility::GetPoolableObject<TerrainDestructionController>(transform.Position(),
                                                                                                 transform.Rotation());
  if (effect != nullptr) effect->PlayTerrainDestructionWithGradient(GradientUtility::FullColorGradient(m_deathAnimationColor));
}

void BaseEnemyController::ResetEnemy() {
  m_dead = false;
  SetAlive(true);
}

void BaseEnemyController::HandleEnemyFallOffScreen() {
  if (!m_isRewardedEnemy || m_dead) return;
  m_dead = true;
  // Without its collider the falling enemy has no further contacts through it, while the sprite
  // stays visible.
  if (auto* collider = m_collider.Get()) collider->SetEnabled(false);
  if (auto* physics = m_physics.Get()) physics->SetGravityEnabled(true);
  for (const auto& callback : m_onFall) callback.Invoke();
}

}  // namespace yolkrise
