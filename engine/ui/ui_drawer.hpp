#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/math/rect.hpp"
#include "engine/math/vec.hpp"
#include "engine/ui/ui_turn.hpp"

namespace engine {
class Camera;
class DrawContext;
class FontCache;
class Texture;
}  // namespace engine

namespace engine::ui {

/// Draws UI shapes given in screen pixels (bottom-left origin) into a render pass: the
/// screen pass for overlay canvases, or a camera's pass, where the points are carried onto
/// the camera's near plane.
class UiDrawer {
 public:
  UiDrawer(const DrawContext& context, const Camera* camera);

  FontCache& Fonts() const;
  /// A texture region stretched over an upright screen rectangle.
  void Quad(const std::shared_ptr<const Texture>& texture, Rect region, Rect screen, Color tint) const;
  /// The same with a colour at each corner: lower-left, lower-right, upper-right, upper-left.
  void Quad(const std::shared_ptr<const Texture>& texture, Rect region, Rect screen,
            const std::array<Color, 4>& tints) const;
  /// A texture region over any four screen corners (lower-left, lower-right, upper-right,
  /// upper-left of the region): a turned or mirrored picture.
  void Quad(const std::shared_ptr<const Texture>& texture, Rect region, const std::array<Vec2, 4>& screen,
            Color tint) const;
  /// A rectangle of one colour.
  void Fill(Rect screen, Color colour) const;
  /// Clips what follows to a screen rectangle; nothing clips with none.
  void SetClip(const std::optional<Rect>& screen) const;
  /// Turns the corners of what follows; clip rectangles stay upright.
  void SetTurn(const UiTurn& turn) const { m_turn = turn; }

  /// A 4 x 4 white texture, drawn as a plain fill.
  static const std::shared_ptr<const Texture>& White();

 private:
  Vec3 ToDrawPoint(Vec2 screen) const;
  std::array<Vec3, 4> Corners(Rect screen) const;
  std::array<Vec3, 4> Corners(const std::array<Vec2, 4>& screen) const;

  const DrawContext& m_context;
  const Camera* m_camera;
  mutable UiTurn m_turn;
};

}  // namespace engine::ui
