#pragma once

// Internal to engine/physics: exact gaps and sweeps between two Box2D shapes.

#include "engine/physics/box2d_bridge.hpp"

namespace engine::shape_query {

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
b2AABB WithoutSkin(const b2AABB& box, const b2Shape& shape);

/// World bounds of the shape's true outline.
b2AABB Outline(const Placed& placed);

/// The bounds `box` covers when moved along the whole of `travel`.
b2AABB Swept(const b2AABB& box, b2Vec2 travel);

/// False when `target`, whose outline lies within `targetBounds`, stays so far from `swept`
/// (the outline bounds of `moving` swept along its move) that `Cast` of `moving` against it
/// cannot hit: a cheap test to run first, because the broad phase's padded boxes hand over
/// many such shapes.
bool MayReach(const b2AABB& swept, const Placed& moving, const Placed& target, const b2AABB& targetBounds);

}  // namespace engine::shape_query
