/*
 * Sorts each contact of the bird into one CollisionResult and then calls the controller for it.
 * ClassifyCollision only decides and OnCollisionEnter2D acts, and only while the game is running.
 * Triggers take a shorter path that knows death alone. Stack contacts go through the base class,
 * whose glue and loosen hooks are forwarded to the controller.
 */
#include "gameplay/player/player_collision_handler.hpp"

#include "engine/loop/world.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "gameplay/collision/collision_side_helper.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/player/player_controller.hpp"

namespace yolkrise {

CollisionResult PlayerCollisionHandler::ClassifyCollision(const engine::Collision2D& collision) const {
  const TaggedObject* tagged = collision.OtherGameObject().GetComponent<TaggedObject>();
  if (!tagged) return CollisionResult::None;
  // The order of the tests is the priority: an object that is both fatal and terrain kills,
  // whichever side was touched.
  if (TagRules::IsFatalToPlayer(tagged)) return CollisionResult::Death;
  if (TagRules::IsTerrain(tagged)) {
    if (collision.contactCount == 0) return CollisionResult::None;
    // The right side is tested before the bottom, so a contact that counts as both is a crash and
    // not a landing. During fever a crash into ordinary terrain gives None, while indestructible
    // terrain still kills.
    if (CollisionSideHelper::HasCollidedRight(collision)) {
      if (tagged->HasTag(ObjectTag::TerrainIndestructible)) return CollisionResult::DeathByTerrain;
      return FeverModeUtility::IsFeverModeActive() ? CollisionResult::None : CollisionResult::DeathByTerrain;
    }
    if (CollisionSideHelper::HasCollidedBottom(collision)) {
      if (tagged->HasTag(ObjectTag::TerrainFever)) return CollisionResult::Fever;
      return GameStateUtility::IsInWinState() ? CollisionResult::WinAnimationFinish : CollisionResult::AboveTerrain;
    }
  }
  // Terrain touched on neither of the two sides also gets here and is judged by its remaining
  // tags.
  if (tagged->HasTag(ObjectTag::PlayerBody) && !GameStateUtility::IsInWinState()) return CollisionResult::PlayerStack;
  return tagged->HasTag(ObjectTag::DroppedCoin) ? CollisionResult::CoinPick : CollisionResult::None;
}

void PlayerCollisionHandler::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!GameStateUtility::IsGameRunning()) return;
  PlayerController* player = Controller.Get();
  if (!player) return;
  switch (ClassifyCollision(collision)) {
    case CollisionResult::Fever:
      player->HandleFeverTerrainActivate();
      break;
    case CollisionResult::PlayerStack:
      player->StopSmokeTrail();
      HandleStackContactBegin(collision);
      break;
    case CollisionResult::WinAnimationFinish:
      player->DidFinishEggBreakingAnimation = true;
      break;
    case CollisionResult::AboveTerrain:
      player->PlaySmokeTrail();
      break;
    case CollisionResult::DeathByTerrain:
      // True means that the egg-lay assist has just put an egg under the bird, so it survives this
      // hit.
      if (player->HandlePlayerTerrainCollision()) break;
      player->HandlePlayerDeath();
      KnockBack();
      break;
    case CollisionResult::Death:
      player->HandlePlayerDeath();
      KnockBack();
      break;
    case CollisionResult::CoinPick:
      PickUpCoin(collision);
      break;
    default:
      break;
  }
}

void PlayerCollisionHandler::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!TagRules::IsFatalToPlayer(other.GetGameObject().GetComponent<TaggedObject>())) return;
  // A repeated trigger changes nothing, because HandlePlayerDeath returns at once for a dead bird.
  // There is no knock-back on this path.
  if (PlayerController* player = Controller.Get()) player->HandlePlayerDeath();
}

void PlayerCollisionHandler::KnockBack() {
  PlayerController* player = Controller.Get();
  engine::Rigidbody2D* body = player ? player->Body.Get() : nullptr;
  if (!body) return;
  // Thrown, the body falls under the engine's gravity like any loose body, so it lands and
  // friction brings it to rest; the reset makes it kinematic and weightless again.
  body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  body->SetGravityScale(1.0f);
  // Backwards by 3 or 4, spinning by 1 or 2.
  body->AddImpulse({static_cast<float>(engine::Random::Range(-4, -2)), 0.0f});
  body->AddAngularImpulse(static_cast<float>(engine::Random::Range(1, 3)));
}

void PlayerCollisionHandler::GlueToStack() {
  if (PlayerController* player = Controller.Get()) player->GlueToStack();
}

void PlayerCollisionHandler::LooseFromStack() {
  if (PlayerController* player = Controller.Get()) player->LooseFromStack();
}

}  // namespace yolkrise
