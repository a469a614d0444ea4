/*
 * Decides whether a level piece shows its rescue key and handles its single pickup. Start makes
 * the first decision, and LevelPieceBaseScript::ResetLevelPiece asks ShouldDisableKey again for a
 * reused piece, calling ReactivateKey when the key may show. While enabled the key listens for the
 * requirement message, which hides it without counting it.
 */
#include "gameplay/level_pieces/buddy_rescue_key_controller.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "engine/math/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/math/saturating.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

bool BuddyRescueKeyController::ShouldDisableKey() {
  // The game type first: games without keys then draw nothing, and their pieces play with
  // the same random sequence as before keys were laid into them.
  return ShouldDisableKeyForGameType() || ShouldDisableKeyBasedOnRNG();
}

bool BuddyRescueKeyController::ShouldDisableKeyBasedOnRNG() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Without a config the chance is 75 percent: a draw of 0.5 gives 50 and keeps the key, 0.8 gives
  // 80 and leaves it out. A probability of 0 leaves it out on every draw.
  const float probability = static_cast<float>(config ? config->GameConfig.BuddyRescueKeyProbabilityInPercent : 75);
  return engine::Random::Value() * 100.0f >= probability;
}

bool BuddyRescueKeyController::ShouldDisableKeyForGameType() {
  switch (GameStateUtility::Type) {
    case GameType::DailyChallenge:
    case GameType::Endless:
    case GameType::Interior: return false;
    case GameType::LiveEventChallenge: {
      const auto mission = LiveEventMissionService::CurrentActiveMission();
      // Without an active mission the key is left out as well.
      return !mission || mission->MissionType != LiveEventMission::CollectBuddyRescueKey;
    }
    default: return true;
  }
}

void BuddyRescueKeyController::ReactivateKey() {
  // A flag left set would make OnTriggerEnter2D ignore the bird on the shown key.
  m_collected = false;
  GetGameObject().SetActive(true);
}

void BuddyRescueKeyController::OnEnable() {
  BuddyRescueKeyRequirementMetEvent::AddObserver(RequirementMet::Bind<&BuddyRescueKeyController::HandleRequirementMet>(this));
}

void BuddyRescueKeyController::OnDisable() {
  BuddyRescueKeyRequirementMetEvent::RemoveObserver(RequirementMet::Bind<&BuddyRescueKeyController::HandleRequirementMet>(this));
}

void BuddyRescueKeyController::Start() {
  if (ShouldDisableKey()) GetGameObject().SetActive(false);
}

void BuddyRescueKeyController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (m_collected || !TagRules::IsPlayer(other.GetGameObject().GetComponent<ITaggedObject>())) return;
  // Set before the observers run, so a further contact cannot count the same key twice.
  m_collected = true;
  LevelRunStats& stats = AnalyticsGameDataService::AnalyticsGameData();
  stats.KeysCollected = engine::SaturatingIncrement(stats.KeysCollected);
  const engine::Vec3 at = GetTransform().Position();
  BuddyRescueKeyCollectedMessage::NotifyObservers(at.x, at.y);
  GetGameObject().SetActive(false);
}

void BuddyRescueKeyController::HandleRequirementMet(const BuddyRescueKeyRequirementMetEvent& /*message*/) {
  GetGameObject().SetActive(false);
}

}  // namespace yolkrise
