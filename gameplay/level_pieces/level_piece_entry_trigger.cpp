/*
 * Notes in the run statistics which piece the bird's head entered last; other objects change
 * nothing, and index and ID are written together so that they describe the same piece.
 */
#include "gameplay/level_pieces/level_piece_entry_trigger.hpp"

#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"

namespace yolkrise {

void LevelPieceEntryTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  const ITaggedObject* tagged = other.GetGameObject().GetComponent<ITaggedObject>();
  const LevelPieceBaseScript* piece = m_levelPieceBaseScript.Get();
  if (!piece || !tagged || !tagged->HasTag(ObjectTag::PlayerHead)) return;
  LevelRunStats& stats = AnalyticsGameDataService::AnalyticsGameData();
  stats.CurrentLevelPieceIndex = piece->PieceIndex;
  stats.CurrentLevelPieceID = piece->PieceID;
}

}  // namespace yolkrise
