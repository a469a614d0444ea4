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

Color GradientAt(const CornerColors& c, float u, float v) {
  // u across from the left, v up from the bottom.
  return Color::Lerp(Color::Lerp(c.bottomLeft, c.bottomRight, u), Color::Lerp(c.topLeft, c.topRight, u), v);
}

}  // namespace

void Text::Awake() {
  m_alignment = m_alignmentIndex == 0 ? TextAlignment::Left : m_alignmentIndex == 2 ? TextAlignment::Right : TextAlignment::Center;
}

void Text::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  m_laidOutSize = -1;
}

void Text::SetFontSize(int size) {
  size = std::clamp(size, 1, 512);
  if (size == m_fontSize) return;
  m_fontSize = size;
  m_laidOutSize = -1;
}

void Text::SetFontPath(std::string path) {
  m_fontPath = std::move(path);
  m_laidOutSize = -1;
}

void Text::SetRichText(bool rich) {
  if (rich == m_richText) return;
  m_richText = rich;
  m_laidOutSize = -1;
}

float Text::PixelScale() const {
  const RectTransform* rect = GetRectTransform();
  return rect ? rect->Frame().scale.y : 1.0f;
}

void Text::Layout(FontCache& fonts, int pixelSize) const {
  if (pixelSize == m_laidOutSize) return;
  m_laidOutSize = pixelSize;
  m_lines.assign(1, Line{});
  TTF_Font* font = m_fontPath.empty() ? fonts.Get(pixelSize) : fonts.Get(pixelSize, m_fontPath);
  if (!font) return;
  m_lineHeight = static_cast<float>(TTF_FontHeight(font));
  std::vector<RichTextItem> items;
  if (m_richText) {
    items = ParseRichText(m_text);
  } else {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= m_text.size(); ++i) {
      if (i < m_text.size() && m_text[i] != '\n') continue;
      if (i > start) items.push_back({RichTextItem::Kind::Text, m_text.substr(start, i - start)});
      if (i < m_text.size()) items.push_back({RichTextItem::Kind::LineBreak});
      start = i + 1;
    }
  }
  for (const RichTextItem& item : items) {
    Line& line = m_lines.back();
    if (item.kind == RichTextItem::Kind::LineBreak) {
      m_lines.emplace_back();
      continue;
    }
    Piece piece;
    piece.color = item.color;
    if (item.kind == RichTextItem::Kind::Sprite) {
      const Sprite* sprite = RichTextSprites::Find(m_fontPath, item.sprite);
      if (!sprite) continue;
      piece.sprite = *sprite;
      const Rect r = sprite->Region();
      const float h = static_cast<float>(TTF_FontAscent(font));
      piece.size = {r.height > 0.0f ? h * r.width / r.height : h, h};
    } else {
      TTF_SetFontStyle(font, item.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      // White glyphs: colours are tints, so a colour change needs no new layout.
      piece.texture = Texture::FromSurface(TTF_RenderUTF8_Blended(font, item.text.c_str(), SDL_Color{255, 255, 255, 255}),
                                           "ui text:" + item.text.substr(0, 24));
      TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
      if (!piece.texture) continue;
      piece.size = {static_cast<float>(piece.texture->Width()), static_cast<float>(piece.texture->Height())};
    }
    line.width += piece.size.x;
    line.pieces.push_back(std::move(piece));
  }
}

Vec2 Text::LaidOutSize(FontCache& fonts) const {
  Layout(fonts, std::max(1, static_cast<int>(std::lround(static_cast<float>(m_fontSize) * PixelScale()))));
  float width = 0.0f;
  for (const Line& line : m_lines) width = std::max(width, line.width);
  return {width, m_lineHeight * static_cast<float>(m_lines.size())};
}

void Text::DrawGraphic(const UiDrawer& drawer, float alpha) const {
  const RectTransform* rect = GetRectTransform();
  if (!rect || m_text.empty()) return;
  const Rect area = rect->ScreenRect();
  const Vec2 block = LaidOutSize(drawer.Fonts());
  const Color base = DrawColor(alpha);
  if (base.a <= 0.0f) return;
  const float blockLeft = m_alignment == TextAlignment::Left    ? area.x
                          : m_alignment == TextAlignment::Right ? area.x + area.width - block.x
                                                                : area.x + (area.width - block.x) * 0.5f;
  const float blockBottom = area.y + (area.height - block.y) * 0.5f;
  float top = blockBottom + block.y;
  for (const Line& line : m_lines) {
    float x = m_alignment == TextAlignment::Left    ? area.x
              : m_alignment == TextAlignment::Right ? area.x + area.width - line.width
                                                    : area.x + (area.width - line.width) * 0.5f;
    for (const Piece& piece : line.pieces) {
      // Sprites sit on the text's baseline region: centred in the line.
      const float y = top - m_lineHeight + (m_lineHeight - piece.size.y) * 0.5f;
      const Rect screen{std::round(x), std::round(y), piece.size.x, piece.size.y};
      x += piece.size.x;
      if (piece.sprite) {
        drawer.Quad(piece.sprite.GetTexture(), piece.sprite.Region(), screen, Color{1, 1, 1, base.a});
        continue;
      }
      const Color colour = piece.color ? Color{piece.color->r, piece.color->g, piece.color->b, piece.color->a * base.a} : base;
      const Rect region{0.0f, 0.0f, piece.size.x, piece.size.y};
      if (!m_gradient) {
        drawer.Quad(piece.texture, region, screen, colour);
        continue;
      }
      auto at = [&](float sx, float sy) {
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
