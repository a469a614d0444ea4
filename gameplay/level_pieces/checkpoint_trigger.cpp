/*
 * Numbers the checkpoints in the order they awake and records the first touch by the player. The
 * save count, ghosts, animations and run statistics are updated before CheckpointReachedMessage
 * goes out, so its observers find them current. The reached flag blocks repeats until
 * ResetCheckpoint clears it.
 */
#include "gameplay/level_pieces/checkpoint_trigger.hpp"

#include "core/persistence/persistence_service.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/levels/checkpoint_reached_message.hpp"
#include "engine/math/saturating.hpp"

namespace yolkrise {

void CheckpointTrigger::Awake() {
  // With a preset index of 2, the first checkpoint to awake gets 3 and the next 4.
  SetCurrentCheckpointIndex(CurrentCheckpointIndex() + 1);
  CheckpointIndex = CurrentCheckpointIndex();
}

void CheckpointTrigger::ResetCheckpoint() {
  // A trigger still pending could play the animation on the reused piece.
  for (const auto& animator : {m_animator, m_fireworksAnimator})
    if (engine::Animator* a = animator.Get()) a->ResetTrigger(kPlayAnimation);
  m_isReached = false;
}

void CheckpointTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (m_isReached) return;
  if (!TagRules::IsPlayer(other.GetGameObject().GetComponent<ITaggedObject>())) return;
  // Without a save file just the count is skipped; the rest still runs.
  if (SaveFile* save = PersistenceService::GetCurrentSaveFile())
    save->CompletedCheckpointCount = engine::SaturatingIncrement(save->CompletedCheckpointCount);
  PlayerGhostUtility::ClearPlayerGhosts();
  PlayerGhostUtility::AddCPAdjustment(CheckpointDistance);
  m_isReached = true;
  for (const auto& animator : {m_animator, m_fireworksAnimator})
    if (engine::Animator* a = animator.Get()) a->SetTrigger(kPlayAnimation);
  AnalyticsGameDataService::AnalyticsGameData().Checkpoint = CheckpointIndex;
  CheckpointReachedMessage::NotifyObservers(CheckpointIndex);
}

namespace {

// Each test starts before the first checkpoint.
const engine::StaticReset kReset{[] { CheckpointTrigger::SetCurrentCheckpointIndex(0); }};

}  // namespace

}  // namespace yolkrise
