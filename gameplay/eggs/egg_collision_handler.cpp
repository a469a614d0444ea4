/*
 * Turns an egg's physics contacts into actions on its EggController. A solid contact is first
 * classified by the other object's tags and the touched side, and the switch then runs the
 * matching reaction. Stack contacts go to the base class, which works the egg's weight through
 * GlueToStack and LooseFromStack. Triggers skip the classification and react only to fatal
 * objects.
 */
#include "gameplay/eggs/egg_collision_handler.hpp"

#include "core/facades/animated_coin_manager.hpp"
#include "core/device/haptics_utility.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/collision/collision_side_helper.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

CollisionResult EggCollisionHandler::ClassifyCollision(const engine::Collision2D& collision) const {
  const TaggedObject* tagged = collision.OtherGameObject().GetComponent<TaggedObject>();
  if (!tagged) return CollisionResult::None;
  // Fatal comes before terrain, so a spike breaks the egg whichever side it touches. In fever mode
  // a spike is handled as terrain below instead.
  if (TagRules::IsFatalToPlayer(tagged) && !FeverModeUtility::IsFeverModeActive()) return CollisionResult::EggExplode;
  if (TagRules::IsTerrain(tagged)) {
    if (collision.contactCount == 0) return CollisionResult::None;
    // Right is tested before bottom, so a contact that counts as both stops the egg instead of
    // landing it.
    if (CollisionSideHelper::HasCollidedRight(collision)) return CollisionResult::EggStop;
    if (CollisionSideHelper::HasCollidedBottom(collision)) {
      if (GameStateUtility::IsInWinState() || FeverModeUtility::IsFeverModeActive())
        return CollisionResult::EggFeverExplode;
      // Outside fever mode a spike gets this far only if it is also an enemy in the mini-game;
      // other spikes have already returned EggExplode.
      if (!tagged->HasTag(ObjectTag::TerrainSpike)) return CollisionResult::AboveTerrain;
      if (tagged->HasTag(ObjectTag::PlayerBody)) return CollisionResult::None;
    }
  }
  // Terrain touched on another side also falls through to here, so its remaining flags still
  // count.
  if (!GameStateUtility::IsInWinState() && TagRules::IsPlayer(tagged)) return CollisionResult::PlayerStack;
  return tagged->HasTag(ObjectTag::DroppedCoin) ? CollisionResult::CoinPick : CollisionResult::None;
}

void EggCollisionHandler::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!GameStateUtility::IsGameRunning()) return;
  EggController* egg = Controller.Get();
  if (!egg) return;
  switch (ClassifyCollision(collision)) {
    case CollisionResult::EggExplode:
      egg->HandleEggDestroy(true);
      break;
    case CollisionResult::EggStop:
      egg->StopSmokeTrail();
      egg->HandleTerrainSideCollision();
      break;
    case CollisionResult::PlayerStack:
      HandleStackContactBegin(collision);
      break;
    case CollisionResult::AboveTerrain:
      egg->PlaySmokeTrail();
      break;
    case CollisionResult::EggFeverExplode:
      // After a win every egg that lands turns into a coin, and the phone marks each one.
      if (GameStateUtility::IsInWinState()) HapticsUtility::VibrateOnConvertEggToCoin();
      egg->HandleEggDestroy(true);
      AnimatedCoinManager::AnimateCoin(egg->GetTransform().Position());
      break;
    case CollisionResult::CoinPick:
      PickUpCoin(collision);
      break;
    default:
      break;
  }
}

void EggCollisionHandler::OnTriggerEnter2D(engine::Collider2D& other) {
  const TaggedObject* tagged = other.GetGameObject().GetComponent<TaggedObject>();
  if (!TagRules::IsFatalToPlayer(tagged)) return;
  if (EggController* egg = Controller.Get()) egg->HandleEggDestroy(true);
}

void EggCollisionHandler::GlueToStack() {
  if (EggController* egg = Controller.Get()) egg->GlueToStack();
}

void EggCollisionHandler::LooseFromStack() {
  if (EggController* egg = Controller.Get()) egg->LooseFromStack();
}

}  // namespace yolkrise
