/*
 * Starts the linked block's move when a collider tagged as the player enters; further entries do
 * nothing until the block is reset, because ActivateTerrain returns early.
 */
#include "gameplay/terrain/moving_terrain_trigger.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/terrain/moving_terrain_controller.hpp"

namespace yolkrise {

void MovingTerrainTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!TagRules::IsPlayer(other.GetGameObject().GetComponent<TaggedObject>())) return;
  if (auto* controller = m_movingTerrainController.Get()) controller->ActivateTerrain();
}

}  // namespace yolkrise
