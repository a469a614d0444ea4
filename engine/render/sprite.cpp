/*
 * Builds sprites as small values over a shared texture; the modifying methods return changed
 * copies and leave the original alone.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>

#include "engine/render/texture.hpp"

namespace engine {

namespace {
// Keeps a region inside its texture, so that drawing never samples outside it.
Rect ClampRegion(const Texture& texture, Rect r) {
  const float w = static_cast<float>(texture.Width());
  const float h = static_cast<float>(texture.Height());
  r.x = std::clamp(r.x, 0.0f, w);
  r.y = std::clamp(r.y, 0.0f, h);
  // The corner is clamped first, so the room left is never negative: in a texture 64 wide, x 50
  // and width 30 give a width of 14.
  r.width = std::clamp(r.width, 0.0f, w - r.x);
  r.height = std::clamp(r.height, 0.0f, h - r.y);
  return r;
}
}  // namespace

// A scale of zero or below becomes 100, because Size divides by it.
Sprite::Sprite(std::shared_ptr<const Texture> texture, float pixelsPerUnit, Vec2 pivot)
    : m_texture(std::move(texture)), m_pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f), m_pivot(pivot) {
  if (m_texture)
    m_region = Rect{0.0f, 0.0f, static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())};
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect region, float pixelsPerUnit, Vec2 pivot)
    : Sprite(std::move(texture), pixelsPerUnit, pivot) {
  if (m_texture) m_region = ClampRegion(*m_texture, region);
}

Vec2 Sprite::Size() const { return {m_region.width / m_pixelsPerUnit, m_region.height / m_pixelsPerUnit}; }

const std::string& Sprite::Name() const {
  // Gives an empty sprite something lasting to return a reference to.
  static const std::string none;
  return m_texture ? m_texture->Name() : none;
}

Sprite Sprite::WithPivot(Vec2 pivot) const {
  Sprite s = *this;
  s.m_pivot = pivot;
  return s;
}

Sprite Sprite::WithPixelsPerUnit(float pixelsPerUnit) const {
  Sprite s = *this;
  // A scale of zero or below keeps the current one.
  if (pixelsPerUnit > 0.0f) s.m_pixelsPerUnit = pixelsPerUnit;
  return s;
}

// The region is limited by the texture, not by this sprite's own region, so a cut may reach beyond
// it.
Sprite Sprite::Cut(Rect region) const { return Sprite(m_texture, region, m_pixelsPerUnit, m_pivot); }

}  // namespace engine
