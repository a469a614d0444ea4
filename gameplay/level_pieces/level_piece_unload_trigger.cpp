/*
 * Reacts only to colliders whose tagged object counts as the player and prompts the linked piece
 * to unload; without a linked piece the contact has no effect.
 */
#include "gameplay/level_pieces/level_piece_unload_trigger.hpp"

#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"

namespace yolkrise {

void LevelPieceUnloadTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!TagRules::IsPlayer(other.GetGameObject().GetComponent<ITaggedObject>())) return;
  if (LevelPieceBaseScript* piece = m_levelPieceScript.Get()) piece->PromptUnload();
}

}  // namespace yolkrise
