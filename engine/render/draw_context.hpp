#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/rect.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/quad_orientation.hpp"
#include "engine/render/texture_uploads.hpp"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;

namespace engine {

class Camera;
class FontCache;
class Texture;

/// One pass of drawing: either through a camera into its viewport (points are world
/// positions) or the screen pass over the whole output (points are screen pixels from the
/// bottom-left). Renderers describe their shapes with it; it maps them to pixels.
class DrawContext {
 public:
  DrawContext(SDL_Renderer* renderer, TextureUploads& uploads, FontCache& fonts, const Camera* camera,
              int viewportWidth, int viewportHeight);

  /// Null in the screen pass.
  const Camera* GetCamera() const { return m_camera; }
  FontCache& Fonts() const { return m_fonts; }

  /// Pixel position inside the viewport, y down as SDL counts.
  Vec2 ToPixels(Vec3 point) const;
  /// World units per output pixel vertically (1 in the screen pass).
  float UnitsPerPixel() const;

  /// Draws `region` of the texture (texture pixels, y from its top row) onto the quad with
  /// corners lower-left, lower-right, upper-right, upper-left, tinted by `tint`. Upright
  /// quads (mirrored or turned by quarter turns at most) are copied as rectangles, the rest
  /// drawn as two triangles.
  void DrawQuad(const std::shared_ptr<const Texture>& texture, Rect region, const std::array<Vec3, 4>& corners,
                Color tint) const;
  /// The same with a colour at each corner (same order as the corners); drawn as triangles
  /// unless all four colours are one.
  void DrawQuad(const std::shared_ptr<const Texture>& texture, Rect region, const std::array<Vec3, 4>& corners,
                const std::array<Color, 4>& tints) const;
  /// Clips what follows to `pixels` (viewport pixels, y down), or to the whole viewport
  /// when null.
  void SetClip(const Rect* pixels) const;
  /// Untextured triangles with a colour per point; `indices` name three points a triangle.
  void DrawTriangles(const std::vector<Vec3>& points, const std::vector<Color>& colors,
                     const std::vector<int>& indices) const;

 private:
  // The rectangle copy of an upright quad; false when it has to be drawn as triangles.
  bool Copy(const std::shared_ptr<const Texture>& texture, Rect region, const std::array<Vec2, 4>& pixels,
            QuadOrientation orientation, SDL_Color colour) const;
  // The quad as two textured triangles with a colour at each corner.
  void DrawTriangulated(const std::shared_ptr<const Texture>& texture, Rect region, const std::array<Vec2, 4>& pixels,
                        const std::array<SDL_Color, 4>& colours) const;
  // `from` of the upload (all of it when null) into `to`, tinted and blended by `colour`.
  void CopyRect(const TextureUploads::Upload& upload, const SDL_Rect* from, const SDL_Rect& to, SDL_Color colour) const;

  SDL_Renderer* m_renderer;
  TextureUploads& m_uploads;
  FontCache& m_fonts;
  const Camera* m_camera;
  float m_width;
  float m_height;
};

}  // namespace engine
