/*
 * Casts one ray into a shared buffer of eight hits and looks for terrain among them.
 */
#include "gameplay/collision/terrain_probe.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"

namespace yolkrise {

bool TerrainProbe::HasTerrain(engine::Vec3 origin, engine::Vec2 direction, float distance) {
  const int count = engine::Physics2D::Raycast(origin.XY(), direction, distance, NoFilter, s_hits);
  // Only the first count entries belong to this cast; later slots may still hold hits of an
  // earlier one.
  for (int i = 0; i < count; ++i) {
    const engine::Collider2D* collider = s_hits[i].collider;
    if (collider && TagRules::IsTerrain(collider->GetGameObject().GetComponent<TaggedObject>())) return true;
  }
  return false;
}

}  // namespace yolkrise
