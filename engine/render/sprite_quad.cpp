/*
 * Places a sprite's rectangle: first around its pivot in local space, then through flips and the
 * transform into four world corners.
 */
#include "engine/render/sprite_quad.hpp"

#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

std::array<Vec2, 2> SpriteLocalRect(Vec2 size, Vec2 pivot) {
  // The pivot is a fraction of the size: size 2 x 1 with pivot (0.5, 0) gives (-1, 0) to (1, 1).
  return {Vec2{-pivot.x * size.x, -pivot.y * size.y}, Vec2{(1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y}};
}

std::array<Vec3, 4> SpriteWorldCorners(const Transform& transform, Vec2 lo, Vec2 hi, bool flipX, bool flipY) {
  // Corners keep the picture's order, so with flipX the first one lands on the right.
  const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  auto world = [&](float x, float y) { return transform.TransformPoint({x * sx, y * sy, 0.0f}); };
  return {world(lo.x, lo.y), world(hi.x, lo.y), world(hi.x, hi.y), world(lo.x, hi.y)};
}

std::array<Vec3, 4> SpriteWorldCorners(const SpriteRenderer& renderer) {
  const auto [lo, hi] = SpriteLocalRect(renderer.Size(), renderer.GetSprite().Pivot());
  return SpriteWorldCorners(renderer.GetTransform(), lo, hi, renderer.FlipX(), renderer.FlipY());
}

}  // namespace engine
