/*
 * Answers tag questions with combined flag masks, where one shared flag is enough for a match.
 * Only the fatal test also reads the current game type.
 */
#include "gameplay/collision/tag_rules.hpp"

#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

bool TagRules::IsPlayer(const ITaggedObject* object) {
  return object && object->HasTag(ObjectTag::PlayerHead | ObjectTag::PlayerBody);
}

bool TagRules::IsTerrain(const ITaggedObject* object) {
  return object && object->HasTag(ObjectTag::TerrainStatic | ObjectTag::TerrainMoving | ObjectTag::TerrainFever |
                                  ObjectTag::TerrainIndestructible | ObjectTag::TerrainSpike);
}

bool TagRules::IsFatalToPlayer(const ITaggedObject* object) {
  if (!object) return false;
  // Enemies are settled here, so the spike test below never decides for one.
  if (object->HasTag(ObjectTag::Enemy)) return CurrentGameType() != GameType::MiniGame;
  return object->HasTag(ObjectTag::TerrainSpike);
}

}  // namespace yolkrise
