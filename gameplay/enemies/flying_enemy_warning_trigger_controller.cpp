#include "gameplay/enemies/flying_enemy_warning_trigger_controller.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/enemies/flying_enemy_controller.hpp"
#include "gameplay/enemies/flying_enemy_warning_service.hpp"

namespace yolkrise {

FlyingEnemyController* FlyingEnemyWarningTriggerController::Enemy() const {
  if (auto* enemy = GetGameObject().GetComponentInParent<FlyingEnemyController>()) return enemy;
  // Beside the enemy rather than under it: a trigger under the enemy's body would report its
  // contacts to the enemy's own handlers, so the prefab keeps the two side by side.
  const engine::Transform* parent = GetTransform().Parent();
  return parent ? parent->GetGameObject().GetComponentInChildren<FlyingEnemyController>(true) : nullptr;
}

void FlyingEnemyWarningTriggerController::OnTriggerEnter2D(engine::Collider2D& other) {
  const auto* tagged = other.GetGameObject().GetComponent<TaggedObject>();
  if (!tagged || !tagged->HasTag(ObjectTag::PlayerHead)) return;
  FlyingEnemyController* enemy = Enemy();
  if (!enemy) return;
  // A second announcement replaces the first, whose indicator goes back to its pool.
  enemy->HideWarningIndicator();
  enemy->Indicator = FlyingEnemyWarningService::ShowFlyingEnemyWarning(GetTransform().Position());
}

}  // namespace yolkrise
