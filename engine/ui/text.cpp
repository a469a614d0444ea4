/*
 * Turns a string into lines of ready-made glyph textures and sprites, then draws them as tinted
 * quads inside the object's rectangle. The setters do no layout themselves: those that affect
 * glyphs or fitting reset the cached sizes to -1, and the next measure or draw rebuilds what is
 * out of date. Both go through LayoutToFit, which picks a pixel size and has Layout fill the line
 * list. BlockSize and the drawing loop read that list and the line height, so a layout has to come
 * first.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_ttf.h>

#include "engine/render/font_cache.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/rich_text_sprites.hpp"
#include "engine/ui/ui_drawer.hpp"

namespace engine::ui {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Cuts a quad down to the part inside the area, its texture region with it; false when
// nothing is left. Regions count down from their top, screens up from their bottom.
bool ClipQuad(const Rect& area, Rect& screen, Rect& region) {
  const float x0 = std::max(screen.x, area.x), x1 = std::min(screen.x + screen.width, area.x + area.width);
  const float y0 = std::max(screen.y, area.y), y1 = std::min(screen.y + screen.height, area.y + area.height);
  // Past this test the screen quad has a width and height above zero, so the divisions below are
  // defined.
  if (x1 <= x0 || y1 <= y0) return false;
  const float sx = region.width / screen.width, sy = region.height / screen.height;
  // The region is worked out before `screen` is overwritten, as it needs the uncut quad. With a
  // quad at y 0, 40 high, and an area ending at y 30, y1 is 30 and the region starts 40 - 30 = 10
  // screen pixels down from its top.
  region = {region.x + (x0 - screen.x) * sx, region.y + (screen.y + screen.height - y1) * sy, (x1 - x0) * sx,
            (y1 - y0) * sy};
  screen = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.width, b.x + b.width);
  const float y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give a size of zero, not a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Color GradientAt(const CornerColors& c, float u, float v) {
  // u across from the left, v up from the bottom.
  return Color::Lerp(Color::Lerp(c.bottomLeft, c.bottomRight, u), Color::Lerp(c.topLeft, c.topRight, u), v);
}

}  // namespace

void Text::Awake() {
  // Any index other than 0 or 2 reads as centred. This overwrites an alignment set before the
  // object wakes.
  m_alignment = m_alignmentIndex == 0 ? TextAlignment::Left : m_alignmentIndex == 2 ? TextAlignment::Right : TextAlignment::Center;
}

void Text::SetText(std::string text) {
  // Setting the same text again keeps the glyph textures already made.
  if (text == m_text) return;
  m_text = std::move(text);
  m_laidOutSize = m_fittedSize = -1;
}

void Text::SetFontSize(int size) {
  // Clamped before the comparison, so asking for 600 when the size is already 512 changes nothing.
  size = std::clamp(size, 1, 512);
  if (size == m_fontSize) return;
  m_fontSize = size;
  m_laidOutSize = m_fittedSize = -1;
}

void Text::SetFontPath(std::string path) {
  m_fontPath = std::move(path);
  m_laidOutSize = m_fittedSize = -1;
}

void Text::SetRichText(bool rich) {
  if (rich == m_richText) return;
  m_richText = rich;
  m_laidOutSize = m_fittedSize = -1;
}

void Text::SetBestFit(bool on) {
  if (on == m_bestFit) return;
  m_bestFit = on;
  // Glyphs already made stay valid at their own pixel size, so just the choice of size is dropped.
  m_fittedSize = -1;
}

void Text::SetMinFontSize(int size) {
  size = std::clamp(size, 1, 512);
  if (size == m_minFontSize) return;
  m_minFontSize = size;
  m_fittedSize = -1;
}

float Text::PixelScale() const {
  const RectTransform* rect = GetRectTransform();
  return rect ? rect->Frame().scale.y : 1.0f;
}

void Text::Layout(FontCache& fonts, int pixelSize) const {
  // The pixel size is the sole key here, so a change to anything else that shapes the glyphs must
  // reset m_laidOutSize to -1.
  if (pixelSize == m_laidOutSize) return;
  m_laidOutSize = pixelSize;
  // There is at least one line from here on, which keeps back() valid. If no font is found, that
  // one empty line is the layout until the size changes or a setter resets it.
  m_lines.assign(1, Line{});
  TTF_Font* font = m_fontPath.empty() ? fonts.Get(pixelSize) : fonts.Get(pixelSize, m_fontPath);
  if (!font) return;
  m_lineHeight = static_cast<float>(TTF_FontHeight(font));
  std::vector<RichTextItem> items;
  if (m_richText) {
    items = ParseRichText(m_text);
  } else {
    std::size_t start = 0;
    // Runs one step past the end so that the last run is stored too. "a\n\nb" becomes text, break,
    // break, text: three lines, the middle one empty.
    for (std::size_t i = 0; i <= m_text.size(); ++i) {
      if (i < m_text.size() && m_text[i] != '\n') continue;
      if (i > start) items.push_back({RichTextItem::Kind::Text, m_text.substr(start, i - start)});
      if (i < m_text.size()) items.push_back({RichTextItem::Kind::LineBreak});
      start = i + 1;
    }
  }
  for (const RichTextItem& item : items) {
    // Fetched again for each item, because adding a line can move the others in memory.
    Line& line = m_lines.back();
    if (item.kind == RichTextItem::Kind::LineBreak) {
      m_lines.emplace_back();
      continue;
    }
    Piece piece;
    piece.color = item.color;
    if (item.kind == RichTextItem::Kind::Sprite) {
      const Sprite* sprite = RichTextSprites::Find(m_fontPath, item.sprite);
      // A sprite that is not found takes up no width.
      if (!sprite) continue;
      piece.sprite = *sprite;
      const Rect r = sprite->Region();
      const float h = static_cast<float>(TTF_FontAscent(font));
      // Sprites are scaled to the font's ascent and keep their proportions: a 64 x 32 region at
      // ascent 20 becomes 40 x 20.
      piece.size = {r.height > 0.0f ? h * r.width / r.height : h, h};
    } else {
      TTF_SetFontStyle(font, item.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      // White glyphs: colours are tints, so a colour change needs no new layout.
      piece.texture = Texture::FromSurface(TTF_RenderUTF8_Blended(font, item.text.c_str(), SDL_Color{255, 255, 255, 255}),
                                           "ui text:" + item.text.substr(0, 24));
      // The style is state on the font object itself, so it is put back before anything else
      // renders with that font.
      TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
      if (!piece.texture) continue;
      piece.size = {static_cast<float>(piece.texture->Width()), static_cast<float>(piece.texture->Height())};
    }
    line.width += piece.size.x;
    line.pieces.push_back(std::move(piece));
  }
}

Vec2 Text::BlockSize() const {
  float width = 0.0f;
  // The widest line sets the width: lines of 120 and 80 at a line height of 30 make a block of 120
  // x 60.
  for (const Line& line : m_lines) width = std::max(width, line.width);
  return {width, m_lineHeight * static_cast<float>(m_lines.size())};
}

void Text::LayoutToFit(FontCache& fonts) const {
  const float scale = PixelScale();
  auto pixels = [scale](int size) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); };
  const int full = pixels(m_fontSize);
  const RectTransform* rect = GetRectTransform();
  if (!m_bestFit || !rect) return Layout(fonts, full);
  const Rect area = rect->ScreenRect();
  const std::array<float, 3> key{static_cast<float>(full), area.width, area.height};
  // A fit holds while the full pixel size and the rectangle stay the same; changes of text, font
  // or minimum size reset m_fittedSize instead.
  if (m_fittedSize < 0 || key != m_fittedFor) {
    m_fittedFor = key;
    // Half a pixel of slack: the rectangle's size is rarely a whole number of pixels.
    auto fits = [&](int size) {
      Layout(fonts, size);
      const Vec2 block = BlockSize();
      return block.x <= area.width + 0.5f && block.y <= area.height + 0.5f;
    };
    // The block grows with the size, so the largest size that fits is found by halving;
    // the smallest is kept even when it does not fit, and the rest is clipped.
    int low = std::min(full, pixels(std::min(m_minFontSize, m_fontSize)));
    int high = full;
    if (fits(high)) {
      low = high;
    } else {
      // `high` is a size known not to fit, `low` one that fits or the minimum. From 12 to 40 with
      // 29 the largest that fits, it tries 26, 33, 29, 31 and 30, and stops at low 29, high 30.
      while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
      }
    }
    m_fittedSize = low;
  }
  // The last size tried may not be the one chosen, so the lines are laid out again; Layout returns
  // at once if they already match.
  Layout(fonts, m_fittedSize);
}

Vec2 Text::LaidOutSize(FontCache& fonts) const {
  LayoutToFit(fonts);
  return BlockSize();
}

int Text::LaidOutFontSize(FontCache& fonts) const {
  LayoutToFit(fonts);
  // Converts pixels back to canvas units: 29 pixels at a scale of 2 is 14.5, reported as 15.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(m_laidOutSize) / PixelScale())));
}

Rect Text::BlockRect(const Rect& area, Vec2 block) const {
  const float left = m_alignment == TextAlignment::Left    ? area.x
                     : m_alignment == TextAlignment::Right ? area.x + area.width - block.x
                                                           : area.x + (area.width - block.x) * 0.5f;
  // A block taller than the area sticks out equally above and below: 60 in an area of 40 starts 10
  // under its bottom edge.
  return {left, area.y + (area.height - block.y) * 0.5f, block.x, block.y};
}

Rect Text::DrawnRect(FontCache& fonts) const {
  const RectTransform* rect = GetRectTransform();
  if (!rect || m_text.empty()) return {};
  const Rect area = rect->ScreenRect();
  const Rect block = BlockRect(area, LaidOutSize(fonts));
  return m_bestFit ? Intersection(block, area) : block;
}

void Text::DrawGraphic(const UiDrawer& drawer, float alpha) const {
  const RectTransform* rect = GetRectTransform();
  if (!rect || m_text.empty()) return;
  const Rect area = rect->ScreenRect();
  // Must run before the loop, since it rebuilds the lines and line height that the loop reads.
  const Vec2 block = LaidOutSize(drawer.Fonts());
  const Color base = DrawColor(alpha);
  if (base.a <= 0.0f) return;
  const Rect blockRect = BlockRect(area, block);
  const float blockLeft = blockRect.x;
  const float blockBottom = blockRect.y;
  float top = blockBottom + block.y;
  for (const Line& line : m_lines) {
    // Lines are aligned one by one by their own width, so a short centred line does not start at
    // the block's left edge.
    float x = m_alignment == TextAlignment::Left    ? area.x
              : m_alignment == TextAlignment::Right ? area.x + area.width - line.width
                                                    : area.x + (area.width - line.width) * 0.5f;
    for (const Piece& piece : line.pieces) {
      // Sprites sit on the text's baseline region: centred in the line.
      const float y = top - m_lineHeight + (m_lineHeight - piece.size.y) * 0.5f;
      // Whole-pixel positions keep the glyph texture, drawn at its own size, from being blurred
      // between pixels.
      Rect screen{std::round(x), std::round(y), piece.size.x, piece.size.y};
      // Moves on before the clip test, so a piece that is cut away still takes its place in the
      // line.
      x += piece.size.x;
      Rect region = piece.sprite ? piece.sprite.Region() : Rect{0.0f, 0.0f, piece.size.x, piece.size.y};
      if (m_bestFit && !ClipQuad(area, screen, region)) continue;
      if (piece.sprite) {
        // Sprites keep their own colours: they take the text's alpha but neither its tint nor its
        // gradient.
        drawer.Quad(piece.sprite.GetTexture(), region, screen, Color{1, 1, 1, base.a});
        continue;
      }
      // A colour tag replaces the text's colour, while the alphas multiply: 0.5 in the tag and 0.5
      // in the text draw at 0.25.
      const Color colour = piece.color ? Color{piece.color->r, piece.color->g, piece.color->b, piece.color->a * base.a} : base;
      if (!m_gradient) {
        drawer.Quad(piece.texture, region, screen, colour);
        continue;
      }
      auto at = [&](float sx, float sy) {
        // Measured across the whole block, so the gradient runs on from piece to piece. Rounded
        // positions can fall just outside the block, hence the clamp below.
        const float u = block.x > 0.0f ? (sx - blockLeft) / block.x : 0.0f;
        const float v = block.y > 0.0f ? (sy - blockBottom) / block.y : 0.0f;
        return Multiply(colour, GradientAt(m_corners, math::Clamp01(u), math::Clamp01(v)));
      };
      drawer.Quad(piece.texture, region, screen,
                  {at(screen.x, screen.y), at(screen.x + screen.width, screen.y),
                   at(screen.x + screen.width, screen.y + screen.height), at(screen.x, screen.y + screen.height)});
    }
    top -= m_lineHeight;
  }
}

}  // namespace engine::ui
