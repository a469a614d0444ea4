/*
 * Judges contacts by the tags of both objects and turns those that break the block into a score
 * and its destruction. Both callbacks end in ScoreAndDestroy, which reports the score and progress
 * before the TerrainController hides the block.
 */
#include "gameplay/terrain/terrain_collision_handler.hpp"

#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "gameplay/collision/collision_side_helper.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/terrain/terrain_controller.hpp"

namespace yolkrise {

// A block without a tag object counts as having no tag, so it is neither indestructible nor a
// spike.
bool TerrainCollisionHandler::OwnTagHas(ObjectTag tag) const {
  const TaggedObject* own = m_objectTag.Get();
  return own != nullptr && own->HasTag(tag);
}

void TerrainCollisionHandler::OnTriggerEnter2D(engine::Collider2D& other) {
  // Only trigger contacts are ignored in the mini-game; collisions below still count.
  if (CurrentGameType() == GameType::MiniGame) return;
  const auto* tagged = other.GetGameObject().GetComponent<TaggedObject>();
  if (tagged == nullptr) return;
  if (OwnTagHas(ObjectTag::TerrainIndestructible)) return;
  if (!tagged->HasTag(ObjectTag::FeverBullet)) return;
  ScoreAndDestroy();
}

void TerrainCollisionHandler::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const auto* tagged = collision.OtherGameObject().GetComponent<TaggedObject>();
  if (tagged == nullptr) return;
  if (tagged->HasTag(ObjectTag::PlayerHead)) {
    if (OwnTagHas(ObjectTag::TerrainIndestructible) || !CollisionSideHelper::HasCollidedLeft(collision) ||
        !FeverModeUtility::IsFeverModeActive()) {
      // Leaves before the spike test, so a head that fails these conditions never breaks a spike.
      return;
    }
    ScoreAndDestroy();
  }
  if (OwnTagHas(ObjectTag::TerrainSpike) && tagged->HasTag(ObjectTag::PlayerBody)) ScoreAndDestroy();
}

void TerrainCollisionHandler::ScoreAndDestroy() {
  RunReports::PlayerScored.Raise();
  // A mini-game block scores without counting towards skin unlocks; a live-event block counts for
  // both the unlocks and the mission.
  if (CurrentGameType() != GameType::MiniGame) SkinUnlockProgressTracker::DestroyBlock();
  if (CurrentGameType() == GameType::LiveEventChallenge) LiveEventMissionService::OnPlayerDestroyedBlock();
  if (auto* terrain = m_terrainController.Get()) terrain->HandleTerrainDestruction();
}

}  // namespace yolkrise
