/*
 * Moves its trigger area into place at the start and passes the bird's entry on to the ground
 * enemy, which itself ignores entries while its pop-up is running.
 */
#include "gameplay/enemies/enemy_trigger_handler.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/enemies/ground_enemy_controller.hpp"

namespace yolkrise {

void EnemyTriggerHandler::Start() {
  // Replaces the collider's whole offset, so a vertical offset set on it is lost.
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetOffset({m_xOffset, 0.0f});
}

void EnemyTriggerHandler::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!TagRules::IsPlayer(other.GetGameObject().GetComponent<TaggedObject>())) return;
  if (auto* enemy = m_enemyController.Get()) enemy->HandleAnimationInitialization();
}

}  // namespace yolkrise
