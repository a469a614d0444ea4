#include "gameplay/score/score_trigger_controller.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/flow/game_flow_manager.hpp"

namespace yolkrise {

void ScoreTriggerController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (CurrentGameType() == GameType::MiniGame) return;
  const TaggedObject* tagged = other.GetGameObject().GetComponent<TaggedObject>();
  if (tagged && tagged->HasTag(ObjectTag::PlayerHead)) GameFlowManager::HandlePlayerScored();
}

}  // namespace yolkrise
