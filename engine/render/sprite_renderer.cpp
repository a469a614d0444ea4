#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/sprite_quad.hpp"

namespace engine {

namespace {
// More tiles than this are drawn stretched instead: a mistaken size must not stall a frame.
constexpr float kMaxTiles = 4096.0f;
}  // namespace

Vec2 SpriteRenderer::Size() const { return m_drawMode == SpriteDrawMode::Simple ? m_sprite.Size() : m_size; }

void SpriteRenderer::SetSize(Vec2 size) { m_size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

std::array<Vec2, 2> SpriteRenderer::LocalRect() const { return SpriteLocalRect(Size(), m_sprite.Pivot()); }

// Flipping mirrors the drawing about the pivot (the local origin).
std::array<Vec3, 4> SpriteRenderer::ToWorld(Vec2 lo, Vec2 hi) const {
  return SpriteWorldCorners(GetTransform(), lo, hi, m_flipX, m_flipY);
}

Bounds SpriteRenderer::GetBounds() const {
  const auto [lo, hi] = LocalRect();
  const auto corners = ToWorld(lo, hi);
  Bounds b(corners[0], {});
  for (const Vec3& c : corners) b.Encapsulate(c);
  return b;
}

void SpriteRenderer::Draw(const DrawContext& context) const {
  if (!m_sprite.IsValid() || m_color.a <= 0.0f) return;
  const auto [lo, hi] = LocalRect();
  if (m_drawMode == SpriteDrawMode::Tiled) {
    DrawTiles(context, lo, hi);
    return;
  }
  context.DrawQuad(m_sprite.GetTexture(), m_sprite.Region(), ToWorld(lo, hi), m_color);
}

void SpriteRenderer::DrawTiles(const DrawContext& context, Vec2 lo, Vec2 hi) const {
  const Vec2 tile = m_sprite.Size();
  const Rect region = m_sprite.Region();
  if (tile.x <= 0.0f || tile.y <= 0.0f) return;
  // The small allowance keeps a rounding error from adding a sliver of a tile.
  const float columns = std::ceil((hi.x - lo.x) / tile.x - 1e-4f);
  const float rows = std::ceil((hi.y - lo.y) / tile.y - 1e-4f);
  if (columns * rows > kMaxTiles) {
    context.DrawQuad(m_sprite.GetTexture(), region, ToWorld(lo, hi), m_color);
    return;
  }
  for (int row = 0; row < static_cast<int>(rows); ++row) {
    const float y = lo.y + static_cast<float>(row) * tile.y;
    const float top = std::min(y + tile.y, hi.y);
    const float fy = (top - y) / tile.y;
    for (int column = 0; column < static_cast<int>(columns); ++column) {
      const float x = lo.x + static_cast<float>(column) * tile.x;
      const float right = std::min(x + tile.x, hi.x);
      const float fx = (right - x) / tile.x;
      // A cut tile keeps the sprite's left and bottom part.
      const Rect part{region.x, region.y + region.height * (1.0f - fy), region.width * fx, region.height * fy};
      context.DrawQuad(m_sprite.GetTexture(), part, ToWorld({x, y}, {right, top}), m_color);
    }
  }
}

}  // namespace engine
