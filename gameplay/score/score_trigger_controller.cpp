/*
 * Raises the score report when a collider whose own object carries the player-head tag enters;
 * colliders without a TaggedObject are ignored, and a mini-game returns before looking at the
 * collider.
 */
#include "gameplay/score/score_trigger_controller.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace yolkrise {

void ScoreTriggerController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (CurrentGameType() == GameType::MiniGame) return;
  const TaggedObject* tagged = other.GetGameObject().GetComponent<TaggedObject>();
  if (tagged && tagged->HasTag(ObjectTag::PlayerHead)) RunReports::PlayerScored.Raise();
}

}  // namespace yolkrise
