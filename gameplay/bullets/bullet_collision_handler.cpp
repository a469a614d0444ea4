/*
 * Sorts a bullet's trigger contacts by the touched object's tags and acts on them while a run is
 * on. Terrain or an enemy sends the bullet back through its controller; a dropped coin is
 * destroyed, reported and animated while the bullet flies on. The classification is static and has
 * no side effects, and contacts outside a run are ignored.
 */
#include "gameplay/bullets/bullet_collision_handler.hpp"

#include "core/facades/animated_coin_manager.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace yolkrise {

CollisionResult BulletCollisionHandler::ClassifyCollision(const ITaggedObject* tagged) {
  if (tagged == nullptr) return CollisionResult::None;
  // Tested before the coin tag, so an object tagged both Enemy and DroppedCoin stops the bullet
  // and is not collected.
  if (TagRules::IsTerrain(tagged) || tagged->HasTag(ObjectTag::Enemy)) return CollisionResult::BulletHit;
  if (tagged->HasTag(ObjectTag::DroppedCoin)) return CollisionResult::CoinPick;
  return CollisionResult::None;
}

void BulletCollisionHandler::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!GameStateUtility::IsGameRunning()) return;
  switch (ClassifyCollision(other.GetGameObject().GetComponent<TaggedObject>())) {
    case CollisionResult::CoinPick:
      GetGameObject().GetWorld().Destroy(&other.GetGameObject());
      RunReports::CoinCollected.Raise();
      AnimatedCoinManager::AnimateCoin(other.GetTransform().Position());
      break;
    case CollisionResult::BulletHit:
      if (auto* bullet = m_bulletController.Get()) bullet->RemoveBullet();
      break;
    default:
      break;
  }
}

}  // namespace yolkrise
