#pragma once

#include <optional>
#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/gradient.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/terrain/terrain_type.hpp"

namespace yolkrise {

/// One solid block of a level piece. Destroying it switches its collider and sprites off
/// and bursts it into pooled particles; a reset of its piece switches them on again.
class TerrainController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("TerrainController")

 public:
  void HandleTerrainDestruction();
  /// Collider and sprites on again; the block stays where it is.
  void ResetTerrain();
  /// Slides the block once by its offset when it is movable.
  void TryToMoveTerrain();
  engine::Routine MoveSmoothlyFromTo(engine::Vec2 start, engine::Vec2 end, float timeToTravel);

  /// True while the collider is on.
  bool IsIntact() const;
  TerrainType Type() const { return m_terrainType; }
  /// The current theme's colours for this kind of block; none for concrete or without a theme.
  std::optional<engine::Gradient> GetDestructionGradient() const;

  template <class V>
  friend void Fields(V& v, TerrainController& c) {
    v("_TerrainType", c.m_terrainType);
    v("_Difference", c.m_difference);
    v("_Transform", c.m_transform);
    v("_TimeToTravel", c.m_timeToTravel);
    v("_IsMovable", c.m_isMovable);
    v("_SpriteRenderer", c.m_spriteRenderer);
    v("_ExtraSprites", c.m_extraSprites);
    v("_Collider", c.m_collider);
  }

 private:
  void SetVisible(bool visible);
  void PlayDestructionEffect();

  TerrainType m_terrainType = TerrainType::Dirt;
  engine::Vec3 m_difference{};
  engine::Ref<engine::GameObject> m_transform;  // whose position starts the move
  float m_timeToTravel = 0.0f;
  bool m_isMovable = false;
  engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_extraSprites;
  engine::Ref<engine::Collider2D> m_collider;
};

}  // namespace yolkrise
