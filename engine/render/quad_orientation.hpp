#pragma once

#include <array>
#include <optional>

#include "engine/math/rect.hpp"
#include "engine/math/vec.hpp"

struct SDL_Surface;

namespace engine {

/// How an upright quad on screen shows its texture: one of the eight mirrorings and
/// quarter turns. A texture reoriented this way is drawn by a plain copy into the quad's
/// rectangle, which SDL's software renderer does far faster than it rasterises triangles.
///
/// The reoriented texture is the original transposed first (when `transpose`), then
/// mirrored left to right (`flipX`) and top to bottom (`flipY`).
struct QuadOrientation {
  bool transpose = false;
  bool flipX = false;
  bool flipY = false;

  /// The orientation of a quad given by its pixel corners (y down) lower-left,
  /// lower-right, upper-right, upper-left of the texture region; none when its edges are
  /// not along the pixel axes.
  static std::optional<QuadOrientation> Of(const std::array<Vec2, 4>& pixels);

  /// 0..7, distinct for each orientation.
  int Index() const { return (transpose ? 4 : 0) | (flipX ? 2 : 0) | (flipY ? 1 : 0); }
  bool IsIdentity() const { return Index() == 0; }

  /// Where `region` (texture pixels, y from the top row) of a width x height texture lies in
  /// the reoriented texture.
  Rect Apply(Rect region, float width, float height) const;
  /// A new RGBA32 surface holding the reoriented pixels of `source` (RGBA32); null on failure.
  SDL_Surface* Apply(const SDL_Surface* source) const;
};

}  // namespace engine
