#pragma once

// Internal to engine/physics: exact gaps and sweeps between two Box2D shapes.

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_bridge.hpp"

namespace engine::shape_query {

// Gaps at or below this count as touching.
inline constexpr float kContactTolerance = 1e-5f;
// The contact tolerance grows with the distance between the shapes' frames (rounding).
inline constexpr float kToleranceGrowth = 1e-6f;
// World-space bounds and the gaps worked out in a shape's own frame round differently: a few
// units in the last place of the world coordinates, far less than this share of them.
inline constexpr float kBoundsRounding = 2e-6f;

/// The radius a shape's true surface lies out from its core: a circle's own, none for
/// polygons and edges (their radius is Box2D's skin).
inline float SurfaceRadius(const b2Shape& shape) {
  return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

/// The largest coordinate of the box, in size.
inline float MaxAbs(const b2AABB& box) {
  return std::max(std::max(std::fabs(box.lowerBound.x), std::fabs(box.lowerBound.y)),
                  std::max(std::fabs(box.upperBound.x), std::fabs(box.upperBound.y)));
}

/// One child of a fixture's shape at a pose.
struct Placed {
  const b2Shape* shape;
  int child;
  b2Transform xf;
};

struct Separation {
  /// Distance between the true surfaces: circles count their radius, polygons and edges
  /// none (Box2D's polygon skin is left out). Zero or less when touching or overlapping.
  float gap = 0.0f;
  /// Unit normal on `a`'s surface pointing towards `b`; zero when it cannot be told.
  b2Vec2 normal{0.0f, 0.0f};
  /// Closest point on `a`'s surface.
  b2Vec2 pointA{0.0f, 0.0f};
  /// The shapes' cores intersect (a polygon inside another): `gap` and `normal` mean nothing.
  bool overlapping = false;
};

Separation Separate(const Placed& a, const Placed& b);

/// The shapes touch or overlap (within rounding).
bool Touching(const Placed& a, const Placed& b);

struct Sweep {
  float distance = 0.0f;
  b2Vec2 normal{0.0f, 0.0f};  // on the fixed shape, towards the moving one
  b2Vec2 point{0.0f, 0.0f};   // on the fixed shape
};

/// Moves `moving` along the unit `direction` up to `maxDistance` against the fixed `target`.
/// True on contact, with the exact travel to it; a shape already touching or overlapping
/// `target` hits at 0 when the move goes into it and not at all when it goes away or along.
bool Cast(const Placed& target, const Placed& moving, b2Vec2 direction, float maxDistance, Sweep& out);

/// `box` with Box2D's skin around polygons and edges taken off: from a box around the shape
/// as Box2D pads it to one around its true outline.
inline b2AABB WithoutSkin(const b2AABB& box, const b2Shape& shape) {
  const float skin = shape.m_radius - SurfaceRadius(shape);
  b2AABB outline;
  outline.lowerBound = box.lowerBound + b2Vec2(skin, skin);
  outline.upperBound = box.upperBound - b2Vec2(skin, skin);
  return outline;
}

/// World bounds of the shape's true outline.
b2AABB Outline(const Placed& placed);

/// The bounds `box` covers when moved along the whole of `travel`.
inline b2AABB Swept(const b2AABB& box, b2Vec2 travel) {
  b2AABB swept;
  swept.lowerBound = b2Min(box.lowerBound, box.lowerBound + travel);
  swept.upperBound = b2Max(box.upperBound, box.upperBound + travel);
  return swept;
}

/// False when `target`, whose outline lies within `targetBounds`, stays so far from `swept`
/// (the outline bounds of `moving` swept along its move) that `Cast` of `moving` against it
/// cannot hit: a cheap test to run first, because the broad phase's padded boxes hand over
/// many such shapes. `sweptSize` is `MaxAbs(swept)`, worked out once for the many targets of
/// one move.
inline bool MayReach(const b2AABB& swept, float sweptSize, const Placed& moving, const Placed& target,
                     const b2AABB& targetBounds) {
  // Every hit `Cast` reports lies within its contact tolerance of touching, and the gap
  // between two outlines is at least the gap between their bounds. The distance between the
  // frames is taken along both axes, never less than `Cast` takes it.
  const b2Vec2 frames = moving.xf.p - target.xf.p;
  const float tolerance = kContactTolerance + kToleranceGrowth * (std::fabs(frames.x) + std::fabs(frames.y));
  const float margin = tolerance + kBoundsRounding * (1.0f + std::max(sweptSize, MaxAbs(targetBounds)));
  return targetBounds.lowerBound.x - swept.upperBound.x <= margin &&
         swept.lowerBound.x - targetBounds.upperBound.x <= margin &&
         targetBounds.lowerBound.y - swept.upperBound.y <= margin &&
         swept.lowerBound.y - targetBounds.upperBound.y <= margin;
}

}  // namespace engine::shape_query
