#pragma once

#include <string>

#include "engine/math/gradient.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/scene/asset_ref.hpp"
#include "engine/scene/prefab.hpp"
#include "gameplay/themes/themed_sprite_type.hpp"

namespace yolkrise {

/// The look of a world: its block sprites (and those of the world that follows, for the
/// transition into it), the colour of movement arrows, the particle colours of breaking
/// terrain and the template of its parallax background. A named resource.
struct LevelTheme {
  std::string Key;
  engine::Sprite DirtBlockSprite;
  engine::Sprite GrassBlockSprite;
  engine::Sprite SpikeBlockSprite;
  engine::Sprite NextDirtBlockSprite;
  engine::Sprite NextGrassBlockSprite;
  /// As its components are written, not divided by 255: green and blue read as full.
  engine::Color ArrowColor{0.0f, 187.0f, 111.0f, 1.0f};
  engine::Gradient TerrainDirtParticleGradient;
  engine::Gradient TerrainTopParticleGradient;
  engine::Gradient TerrianSpikeParticleGradient;
  engine::AssetRef<engine::Prefab> _ParallaxObject;
  engine::Sprite _PreviewSprite;
  /// A template delivered with content that ships later (a live event's); it stands before
  /// the named one. Not saved.
  std::shared_ptr<engine::Prefab> RuntimeParallaxObject;

  /// The parallax background template; none when unset.
  std::shared_ptr<engine::Prefab> ParallaxObject() const {
    return RuntimeParallaxObject ? RuntimeParallaxObject : _ParallaxObject.Load();
  }
  const engine::Sprite& PreviewSprite() const { return _PreviewSprite; }
  /// The block sprite of the type; the empty sprite for `None` and `Arrow`.
  engine::Sprite GetSpriteWithThemedSpriteType(ThemedSpriteType type) const;
};

template <class V>
void Fields(V& v, LevelTheme& t) {
  v("Key", t.Key);
  v("DirtBlockSprite", t.DirtBlockSprite);
  v("GrassBlockSprite", t.GrassBlockSprite);
  v("SpikeBlockSprite", t.SpikeBlockSprite);
  v("NextDirtBlockSprite", t.NextDirtBlockSprite);
  v("NextGrassBlockSprite", t.NextGrassBlockSprite);
  v("ArrowColor", t.ArrowColor);
  v("TerrainDirtParticleGradient", t.TerrainDirtParticleGradient);
  v("TerrainTopParticleGradient", t.TerrainTopParticleGradient);
  v("TerrianSpikeParticleGradient", t.TerrianSpikeParticleGradient);
  v("_ParallaxObject", t._ParallaxObject);
  v("_PreviewSprite", t._PreviewSprite);
}

/// Lets content name the asset kind "LevelTheme" (a JSON object of the fields above).
void RegisterLevelThemeKind();

}  // namespace yolkrise
