/*
 * Draws text as one textured quad. Setters mark the layout stale, Prepare renders the string into
 * a white texture when it is, and Draw calls Prepare before placing that texture in the world or
 * on the screen. Sizes and bounds come from the last layout, so they lag behind a changed text
 * until Prepare has run.
 */
#include "engine/render/text_renderer.hpp"

#include <algorithm>
#include <array>

#include <SDL2/SDL_ttf.h>

#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/render/texture.hpp"

namespace engine {

void TextRenderer::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  m_dirty = true;
}

void TextRenderer::SetFontSize(int pixels) {
  // Clamped before the comparison, so asking for 600 twice gives 512 and lays out once.
  pixels = std::clamp(pixels, kSmallestFont, kLargestFont);
  if (pixels == m_fontSize) return;
  m_fontSize = pixels;
  m_dirty = true;
}

void TextRenderer::SetFontPath(std::string path) {
  m_fontPath = std::move(path);
  m_dirty = true;
}

void TextRenderer::SetAlignment(TextAlignment alignment) {
  if (alignment == m_alignment) return;
  m_alignment = alignment;
  m_dirty = true;
}

void TextRenderer::Prepare(FontCache& fonts) const {
  if (!m_dirty) return;
  // Cleared before the early returns: empty text or a font that cannot be had is not tried again
  // until a setter marks the layout stale.
  m_dirty = false;
  m_laidOut.reset();
  if (m_text.empty()) return;
  // Clamped again because Fields hands out the stored size directly, bypassing the setter.
  const int size = std::clamp(m_fontSize, kSmallestFont, kLargestFont);
  TTF_Font* font = m_fontPath.empty() ? fonts.Get(size) : fonts.Get(size, m_fontPath);
  if (!font) return;
  // This aligns the lines within the block, and Corners aligns the block to its anchor. The first
  // is baked into the pixels, which is why a new alignment needs a new layout.
  TTF_SetFontWrappedAlign(font, m_alignment == TextAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : m_alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
  // White glyphs: the colour is applied as a tint, so a colour change needs no new layout.
  m_laidOut = Texture::FromSurface(TTF_RenderUTF8_Blended_Wrapped(font, m_text.c_str(), SDL_Color{255, 255, 255, 255}, 0),
                                   "text:" + m_text.substr(0, 24));
}

Vec2 TextRenderer::PixelSize() const {
  if (!m_laidOut) return {};
  return {static_cast<float>(m_laidOut->Width()), static_cast<float>(m_laidOut->Height())};
}

// Right-aligned, a block 4 wide at anchor x 10 spans 6 to 10; centred it spans 8 to 12.
std::array<Vec3, 4> TextRenderer::Corners(Vec3 anchor, Vec2 size) const {
  const float left = m_alignment == TextAlignment::Left    ? anchor.x
                     : m_alignment == TextAlignment::Right ? anchor.x - size.x
                                                           : anchor.x - size.x * 0.5f;
  const float bottom = anchor.y - size.y * 0.5f;
  return {Vec3{left, bottom, anchor.z}, Vec3{left + size.x, bottom, anchor.z}, Vec3{left + size.x, bottom + size.y, anchor.z},
          Vec3{left, bottom + size.y, anchor.z}};
}

Bounds TextRenderer::GetBounds() const {
  const Vec3 p = GetTransform().Position();
  // A screen position is a fraction of the window, not a place in the world, so the bounds shrink
  // to a point.
  if (m_space == TextSpace::Screen) return Bounds(p, {});
  const auto corners = Corners(p, PixelSize() / m_pixelsPerUnit);
  return Bounds::FromMinMax(corners[0], corners[2]);
}

void TextRenderer::Draw(const DrawContext& context) const {
  Prepare(context.Fonts());
  if (!m_laidOut || m_color.a <= 0.0f) return;
  const Vec2 pixels = PixelSize();
  const Rect whole{0.0f, 0.0f, pixels.x, pixels.y};
  const Vec3 p = GetTransform().Position();
  if (m_space == TextSpace::Screen) {
    // Fractions become pixels: x 0.5 on a screen 1280 wide is 640. The block then keeps its pixel
    // size, with no division by pixels per unit.
    const Vec3 anchor{p.x * static_cast<float>(Screen::Width()), p.y * static_cast<float>(Screen::Height()), 0.0f};
    context.DrawQuad(m_laidOut, whole, Corners(anchor, pixels), m_color);
  } else {
    context.DrawQuad(m_laidOut, whole, Corners(p, pixels / m_pixelsPerUnit), m_color);
  }
}

}  // namespace engine
