#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
class FontCache;
class Texture;
}  // namespace engine

namespace engine::ui {

/// The four corner colours of a text's gradient.
struct CornerColors {
  Color topLeft = Color::White();
  Color topRight = Color::White();
  Color bottomLeft = Color::White();
  Color bottomRight = Color::White();
};

/// Text in the object's rectangle: lines split at '\n', aligned left, centred or right and
/// centred vertically, drawn with the font (SDL_ttf, DejaVu Sans by default) at the font
/// size in canvas units. With rich text on it reads the markup of `ParseRichText` and draws
/// "<sprite=N>" from the font's sheet (`RichTextSprites`); off, it shows every character as
/// written. The colour tints every run without a colour tag; a gradient, when on, multiplies
/// the text with its four corner colours across the text's block. With best fit on, a text
/// too big for its rectangle is laid out at the largest size down to the minimum that fits,
/// and what still overflows at the minimum is clipped to the rectangle.
class Text final : public Graphic {
  ENGINE_COMPONENT("Text")
 public:
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  int FontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  const std::string& FontPath() const { return m_fontPath; }
  void SetFontPath(std::string path);
  TextAlignment Alignment() const { return m_alignment; }
  void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
  bool RichText() const { return m_richText; }
  void SetRichText(bool rich);
  bool GradientEnabled() const { return m_gradient; }
  void SetGradientEnabled(bool on) { m_gradient = on; }
  const CornerColors& Gradient() const { return m_corners; }
  void SetGradient(const CornerColors& corners) { m_corners = corners; }
  bool BestFit() const { return m_bestFit; }
  void SetBestFit(bool on);
  int MinFontSize() const { return m_minFontSize; }
  void SetMinFontSize(int size);

  /// The laid-out block's size in screen pixels at the canvas's current scale and the size
  /// best fit chose (lays out).
  Vec2 LaidOutSize(FontCache& fonts) const;
  /// The font size in canvas units the text is laid out at: `FontSize` unless best fit shrank it.
  int LaidOutFontSize(FontCache& fonts) const;
  /// Where the text's block is drawn, in screen pixels, after clipping to its rectangle.
  Rect DrawnRect(FontCache& fonts) const;
  void DrawGraphic(const UiDrawer& drawer, float alpha) const override;

  template <class V>
  friend void Fields(V& v, Text& t) {
    GraphicFields(v, t);
    v("Text", t.m_text);
    v("FontSize", t.m_fontSize);
    v("Alignment", t.m_alignmentIndex);
    v("RichText", t.m_richText);
    v("BestFit", t.m_bestFit);
    v("MinFontSize", t.m_minFontSize);
  }

 protected:
  void Awake() override;

 private:
  struct Piece {
    std::shared_ptr<const Texture> texture;
    Sprite sprite;
    Vec2 size;
    std::optional<Color> color;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
  };
  void Layout(FontCache& fonts, int pixelSize) const;
  // Lays out at the pixel size that fits (or the font size when best fit is off).
  void LayoutToFit(FontCache& fonts) const;
  Vec2 BlockSize() const;
  Rect BlockRect(const Rect& area, Vec2 block) const;
  float PixelScale() const;

  std::string m_text;
  int m_fontSize = 32;
  std::string m_fontPath;
  TextAlignment m_alignment = TextAlignment::Center;
  int m_alignmentIndex = 1;  // scene data: 0 left, 1 centre, 2 right
  bool m_richText = true;
  bool m_gradient = false;
  CornerColors m_corners;
  bool m_bestFit = false;
  int m_minFontSize = 12;

  mutable std::vector<Line> m_lines;
  mutable float m_lineHeight = 0.0f;
  mutable int m_laidOutSize = -1;  // the pixel size laid out for; -1 when out of date
  mutable int m_fittedSize = -1;   // the pixel size best fit chose; -1 when out of date
  mutable std::array<float, 3> m_fittedFor{};  // the full pixel size and rectangle it chose for
};

}  // namespace engine::ui
