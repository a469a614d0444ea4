/*
 * Starts a flying enemy by giving its physics a horizontal target velocity when the bird enters;
 * the default speed of -8 is negative and so points left.
 */
#include "gameplay/enemies/flying_enemy_movement_trigger_controller.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"

namespace yolkrise {

void FlyingEnemyMovementTriggerController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!TagRules::IsPlayer(other.GetGameObject().GetComponent<TaggedObject>())) return;
  if (auto* physics = m_physics.Get()) physics->SetTargetVelocity({m_speed, 0.0f});
}

}  // namespace yolkrise
