#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/renderer.hpp"

namespace engine {

class Texture;

enum class TextSpace {
  World,   // at the object's world position, drawn by the cameras, `PixelsPerUnit` font pixels a unit
  Screen,  // over every camera; the object's x and y are 0..1 across the screen from the bottom-left
};

enum class TextAlignment { Left, Center, Right };

/// Simple text in one colour, split into lines at '\n'. The position is the anchor: the
/// block's vertical middle, and its left edge, centre or right edge as aligned.
class TextRenderer final : public Renderer {
  ENGINE_COMPONENT("TextRenderer")
 public:
  static constexpr int kSmallestFont = 1;
  static constexpr int kLargestFont = 512;

  TextRenderer() = default;
  explicit TextRenderer(std::string text) : m_text(std::move(text)) {}

  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  int FontSize() const { return m_fontSize; }
  /// Pixel height of the font (1 to 512; a stored size outside is drawn at the nearest).
  void SetFontSize(int pixels);
  const std::string& FontPath() const { return m_fontPath; }
  void SetFontPath(std::string path);
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  TextSpace Space() const { return m_space; }
  void SetSpace(TextSpace space) { m_space = space; }
  TextAlignment Alignment() const { return m_alignment; }
  void SetAlignment(TextAlignment alignment);
  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  void SetPixelsPerUnit(float ppu) { m_pixelsPerUnit = ppu > 0.0f ? ppu : m_pixelsPerUnit; }

  /// Lays the text out (once per change of text, font or alignment).
  void Prepare(FontCache& fonts) const override;
  /// Pixel size of the laid-out block; zero before `Prepare` or for empty text.
  Vec2 PixelSize() const;

  Bounds GetBounds() const override;
  bool InScreenSpace() const override { return m_space == TextSpace::Screen; }
  void Draw(const DrawContext& context) const override;

  template <class V>
  friend void Fields(V& v, TextRenderer& r) {
    RendererFields(v, r);
    v("Text", r.m_text);
    v("Color", r.m_color);
    v("Alignment", r.m_alignment);
    v("FontSize", r.m_fontSize);
  }

 private:
  // The block's corners (lower-left, lower-right, upper-right, upper-left) around the anchor.
  std::array<Vec3, 4> Corners(Vec3 anchor, Vec2 size) const;

  std::string m_text;
  int m_fontSize = 32;
  std::string m_fontPath;
  Color m_color = Color::White();
  TextSpace m_space = TextSpace::World;
  TextAlignment m_alignment = TextAlignment::Center;
  float m_pixelsPerUnit = 32.0f;
  mutable std::shared_ptr<const Texture> m_laidOut;
  mutable bool m_dirty = true;
};

}  // namespace engine
