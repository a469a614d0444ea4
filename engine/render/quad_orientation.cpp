/*
 * Recognises a screen quad that is only a mirrored or quarter-turned rectangle, and carries that
 * orientation over to texture regions and to pixels. Both conversions follow the same order,
 * transpose first and then the flips, so a converted region lands on the matching pixels of the
 * converted surface.
 */
#include "engine/render/quad_orientation.hpp"

#include <cmath>
#include <utility>

#include <SDL2/SDL.h>

namespace engine {

namespace {
// Far below what shows on screen, above the float noise of a quarter turn's sine and cosine.
constexpr float kAxisTolerance = 0.01f;

bool Zero(float v) { return std::fabs(v) <= kAxisTolerance; }
}  // namespace

std::optional<QuadOrientation> QuadOrientation::Of(const std::array<Vec2, 4>& pixels) {
  // Along the texture's rows (its x) and down its columns (its y, top row first).
  const Vec2 across = pixels[1] - pixels[0];
  const Vec2 down = pixels[0] - pixels[3];
  // Zero only for a parallelogram, where the fourth corner follows from the other three.
  const Vec2 skew = pixels[2] - (pixels[1] + pixels[3] - pixels[0]);
  if (!Zero(skew.x) || !Zero(skew.y)) return std::nullopt;
  if (Zero(across.y) && Zero(down.x)) return QuadOrientation{false, across.x < 0.0f, down.y < 0.0f};
  // Texture rows run vertically on screen here, so after the transpose x follows `down` and y
  // follows `across`.
  if (Zero(across.x) && Zero(down.y)) return QuadOrientation{true, down.x < 0.0f, across.y < 0.0f};
  return std::nullopt;
}

Rect QuadOrientation::Apply(Rect region, float width, float height) const {
  if (transpose) {
    // The sizes are swapped before the flips, which measure from the far edge of the reoriented
    // texture: x 10, width 20 in a width of 100 flips to 70.
    region = Rect{region.y, region.x, region.height, region.width};
    std::swap(width, height);
  }
  if (flipX) region.x = width - region.x - region.width;
  if (flipY) region.y = height - region.y - region.height;
  return region;
}

SDL_Surface* QuadOrientation::Apply(const SDL_Surface* source) const {
  const int width = transpose ? source->h : source->w;
  const int height = transpose ? source->w : source->h;
  SDL_Surface* result = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!result) return nullptr;
  const auto* from = static_cast<const Uint32*>(source->pixels);
  // The pitch counts bytes and may include padding, so rows are stepped by it, in 4-byte pixels,
  // not by the width.
  const int fromPitch = source->pitch / 4;
  for (int y = 0; y < height; ++y) {
    auto* to = static_cast<Uint32*>(result->pixels) + static_cast<std::ptrdiff_t>(y) * (result->pitch / 4);
    // Works backwards from each target pixel: the flips are undone first, then the transpose, so
    // each target pixel is written exactly once.
    const int b = flipY ? height - 1 - y : y;
    for (int x = 0; x < width; ++x) {
      const int a = flipX ? width - 1 - x : x;
      const int sx = transpose ? b : a, sy = transpose ? a : b;
      to[x] = from[static_cast<std::ptrdiff_t>(sy) * fromPitch + sx];
    }
  }
  return result;
}

}  // namespace engine
