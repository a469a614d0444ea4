#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/themes/themed_sprite_type.hpp"

namespace yolkrise {

/// A sprite that follows the current level theme: a block shows the theme's sprite of its
/// type, an arrow takes the theme's arrow colour. Applies the theme on its first frame and
/// whenever the theme changes while it lives.
class ThemedSprite : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ThemedSprite")
 public:
  ThemedSpriteType Type() const { return m_type; }
  engine::SpriteRenderer* Renderer() const { return m_spriteRenderer.Get(); }
  /// An arrow takes the arrow colour; any other type the theme's sprite, when it has one.
  void UpdateSpriteToTheme();

  template <class V>
  friend void Fields(V& v, ThemedSprite& s) {
    v("ThemedSpriteType", s.m_type);
    v("_SpriteRenderer", s.m_spriteRenderer);
  }

 protected:
  /// Without a renderer set, the one on the same object.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  ThemedSpriteType m_type = ThemedSpriteType::None;
  engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
};

}  // namespace yolkrise
