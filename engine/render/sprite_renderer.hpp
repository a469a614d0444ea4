#pragma once

#include <array>

#include "engine/math/vec.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_library.hpp"

namespace engine {

enum class SpriteDrawMode {
  Simple,     // the sprite at its own size
  Stretched,  // the sprite stretched over `Size`
  Tiled,      // the sprite repeated at its own size over `Size`, from the lower-left corner
};

/// Draws a sprite at its object's transform, tinted by a colour (alpha included),
/// optionally mirrored about its pivot.
class SpriteRenderer final : public Renderer {
  ENGINE_COMPONENT("SpriteRenderer")
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : m_sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return m_sprite; }
  void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  bool FlipX() const { return m_flipX; }
  void SetFlipX(bool flip) { m_flipX = flip; }
  bool FlipY() const { return m_flipY; }
  void SetFlipY(bool flip) { m_flipY = flip; }
  SpriteDrawMode DrawMode() const { return m_drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }
  /// The drawn size in local units: the sprite's own size in `Simple` mode, else the set size.
  Vec2 Size() const;
  /// The size used by `Stretched` and `Tiled`; negative parts are taken as 0.
  void SetSize(Vec2 size);

  Bounds GetBounds() const override;
  void Draw(const DrawContext& context) const override;

  /// Scene data; "DrawMode" is 0 simple, 1 stretched, 2 tiled.
  template <class V>
  friend void Fields(V& v, SpriteRenderer& r) {
    RendererFields(v, r);
    v("Sprite", r.m_sprite);
    v("Color", r.m_color);
    v("FlipX", r.m_flipX);
    v("FlipY", r.m_flipY);
    v("DrawMode", r.m_drawMode);
    v("Size", r.m_size);
  }

 private:
  // The drawn rectangle in local space before flipping: lower-left and upper-right.
  std::array<Vec2, 2> LocalRect() const;
  std::array<Vec3, 4> ToWorld(Vec2 lo, Vec2 hi) const;
  void DrawTiles(const DrawContext& context, Vec2 lo, Vec2 hi) const;

  Sprite m_sprite;
  Color m_color = Color::White();
  bool m_flipX = false;
  bool m_flipY = false;
  SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
  Vec2 m_size{1.0f, 1.0f};
};

}  // namespace engine
