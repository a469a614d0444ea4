#pragma once

#include <array>

#include "engine/math/vec.hpp"

namespace engine {

class SpriteRenderer;
class Transform;

/// Where a sprite renderer's picture lies: its rectangle in local space about the pivot
/// (lower-left, upper-right), and the world corners of a local rectangle, mirrored about
/// the pivot by the renderer's flips (lower-left, lower-right, upper-right, upper-left).
std::array<Vec2, 2> SpriteLocalRect(Vec2 size, Vec2 pivot);
std::array<Vec3, 4> SpriteWorldCorners(const Transform& transform, Vec2 lo, Vec2 hi, bool flipX, bool flipY);
/// The renderer's whole picture in world corners.
std::array<Vec3, 4> SpriteWorldCorners(const SpriteRenderer& renderer);

}  // namespace engine
