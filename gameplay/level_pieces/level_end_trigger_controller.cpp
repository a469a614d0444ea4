#include "gameplay/level_pieces/level_end_trigger_controller.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace yolkrise {

void LevelEndTriggerController::Start() {
  m_reportedPosition = GetTransform().Position();
  RunReports::LevelEndPlaced.Raise(GetGameObject());
}

void LevelEndTriggerController::Update() {
  const engine::Vec3 position = GetTransform().Position();
  if (position.x == m_reportedPosition.x && position.y == m_reportedPosition.y && position.z == m_reportedPosition.z) return;
  m_reportedPosition = position;
  RunReports::LevelEndPlaced.Raise(GetGameObject());
}

void LevelEndTriggerController::OnTriggerEnter2D(engine::Collider2D& other) {
  const ITaggedObject* tagged = other.GetGameObject().GetComponent<ITaggedObject>();
  if (!tagged || !tagged->HasTag(ObjectTag::PlayerHead)) return;
  // Every entry of the head is handed over: the game flow knows whether it ends a game (a
  // challenge's dead bird is carried here and still wins).
  RunReports::PlayerCrossedLevelEnd.Raise();
}

}  // namespace yolkrise
