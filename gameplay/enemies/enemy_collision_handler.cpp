/*
 * Turns trigger contacts into a death or a fall of the enemy. Objects without a TaggedObject are
 * ignored.
 */
#include "gameplay/enemies/enemy_collision_handler.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/enemies/base_enemy_controller.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

void EnemyCollisionHandler::OnTriggerEnter2D(engine::Collider2D& other) {
  const auto* tagged = other.GetGameObject().GetComponent<TaggedObject>();
  BaseEnemyController* enemy = m_enemyController.Get();
  if (tagged == nullptr || enemy == nullptr) return;
  const bool miniGame = CurrentGameType() == GameType::MiniGame;
  const bool lethalHeadContact =
      tagged->HasTag(ObjectTag::PlayerHead) && (miniGame || FeverModeUtility::IsFeverModeActive());
  if (tagged->HasTag(ObjectTag::FeverBullet) || lethalHeadContact) enemy->HandleEnemyDeath();
  // Runs after the death check on purpose of order: a contact that has just killed the enemy finds
  // it dead, and the fall does nothing. In a mini-game a touch never causes a fall.
  if (TagRules::IsPlayer(tagged) && !miniGame && enemy->IsRewardedEnemy()) enemy->HandleEnemyFallOffScreen();
}

}  // namespace yolkrise
