#include "engine/physics/shape_query.hpp"

#include <algorithm>
#include <cmath>

namespace engine::shape_query {

namespace {

// Closing speeds at or below this (per unit of travel) mean the move runs along or away.
constexpr float kAlongTolerance = 1e-6f;
// Box2D 2.4.1's b2ShapeCast stops 0.01 short of contact and calls every gap of 0.01 or less
// an initial overlap; above this gap it serves as a safe first estimate.
constexpr float kShapeCastMinGap = 0.02f;
constexpr int kMaxRefinements = 20;

// Below this distance the witness points' difference is mostly rounding.
constexpr float kWitnessDistance = 1e-3f;

b2Vec2 Normalized(b2Vec2 v) {
  const float len = v.Length();
  return len > 0.0f ? b2Vec2(v.x / len, v.y / len) : b2Vec2(0.0f, 0.0f);
}

b2Vec2 Centre(const b2DistanceProxy& proxy, const b2Transform& xf) {
  b2Vec2 sum(0.0f, 0.0f);
  for (int i = 0; i < proxy.GetVertexCount(); ++i) sum += b2Mul(xf, proxy.GetVertex(i));
  return (1.0f / static_cast<float>(proxy.GetVertexCount())) * sum;
}

// Unit normal of the segment between two proxy vertices, in world space, either side.
b2Vec2 FaceNormal(const b2DistanceProxy& proxy, int i0, int i1, const b2Transform& xf) {
  const b2Vec2 edge = b2Mul(xf.q, proxy.GetVertex(i1) - proxy.GetVertex(i0));
  return Normalized(b2Vec2(edge.y, -edge.x));
}

b2Vec2 Towards(b2Vec2 n, b2Vec2 direction) { return b2Dot(n, direction) < 0.0f ? -n : n; }


}  // namespace

Separation Separate(const Placed& a, const Placed& b) {
  // Worked out in a's frame: far from the world's origin the shapes' coordinates stay small,
  // and so do the rounding errors of the gap.
  b2DistanceInput input;
  input.proxyA.Set(a.shape, a.child);
  input.proxyB.Set(b.shape, b.child);
  input.transformA.SetIdentity();
  input.transformB = b2MulT(a.xf, b.xf);
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  Separation s;
  if (cache.count == 3) {  // the origin is inside the Minkowski difference
    s.overlapping = true;
    s.pointA = b2Mul(a.xf, output.pointA);
    return s;
  }
  // The witness points say little about the direction when they (nearly) meet; the centres do.
  const b2Vec2 side = output.distance > kWitnessDistance
                          ? output.pointB - output.pointA
                          : Centre(input.proxyB, input.transformB) - Centre(input.proxyA, input.transformA);

  // With one shape's edge as the closest feature, that face's normal is the exact normal.
  b2Vec2 n(0.0f, 0.0f);
  if (cache.count == 2 && cache.indexA[0] != cache.indexA[1])
    n = Towards(FaceNormal(input.proxyA, cache.indexA[0], cache.indexA[1], input.transformA), side);
  else if (cache.count == 2 && cache.indexB[0] != cache.indexB[1])
    n = Towards(FaceNormal(input.proxyB, cache.indexB[0], cache.indexB[1], input.transformB), side);
  else
    n = Normalized(side);

  const float radiusA = SurfaceRadius(*a.shape);
  s.gap = output.distance - radiusA - SurfaceRadius(*b.shape);
  s.normal = b2Mul(a.xf.q, n);
  s.pointA = b2Mul(a.xf, output.pointA + radiusA * n);
  return s;
}

bool Touching(const Placed& a, const Placed& b) {
  const Separation s = Separate(a, b);
  return s.overlapping || s.gap <= kContactTolerance;
}

bool Cast(const Placed& target, const Placed& moving, b2Vec2 direction, float maxDistance, Sweep& out) {
  const float tolerance = kContactTolerance + kToleranceGrowth * b2MulT(target.xf, moving.xf).p.Length();
  Placed at = moving;
  auto moveTo = [&](float t) {
    at.xf.p = moving.xf.p + t * direction;
    return Separate(target, at);
  };
  Separation s = Separate(target, at);
  if (s.overlapping) {
    // Cores inside one another: only a move deeper in is stopped, so that bodies can leave.
    b2DistanceProxy pt, pm;
    pt.Set(target.shape, target.child);
    pm.Set(moving.shape, moving.child);
    b2Vec2 n = Normalized(Centre(pm, moving.xf) - Centre(pt, target.xf));
    if (n.LengthSquared() == 0.0f) n = -direction;
    if (b2Dot(direction, n) >= 0.0f) return false;
    out = {0.0f, n, s.pointA};
    return true;
  }
  if (s.gap <= tolerance) {
    if (-b2Dot(direction, s.normal) <= kAlongTolerance) return false;
    out = {0.0f, s.normal, s.pointA};
    return true;
  }

  float t = 0.0f;
  if (s.gap > kShapeCastMinGap) {
    b2ShapeCastInput input;
    input.proxyA.Set(target.shape, target.child);
    input.proxyB.Set(moving.shape, moving.child);
    input.transformA = target.xf;
    input.transformB = moving.xf;
    input.translationB = maxDistance * direction;
    b2ShapeCastOutput cast;
    if (!b2ShapeCast(&cast, &input)) return false;
    t = cast.lambda * maxDistance;  // short of contact, never past it
    s = moveTo(t);
  }
  // Conservative advancement on the exact gap: for convex shapes the gap along a straight
  // move is convex, so each step lands at or before the contact.
  for (int i = 0; i < kMaxRefinements && s.gap > tolerance; ++i) {
    const float closing = -b2Dot(direction, s.normal);
    if (closing <= kAlongTolerance) return false;
    t += s.gap / closing;
    if (t > maxDistance) return false;
    const Separation next = moveTo(t);
    if (next.overlapping) break;  // rounding stepped just in: contact here, the normal from before
    s = next;
  }
  out = {t, s.normal.LengthSquared() > 0.0f ? s.normal : -direction, s.pointA};
  return true;
}

b2AABB Outline(const Placed& placed) {
  b2AABB box;
  placed.shape->ComputeAABB(&box, placed.xf, placed.child);
  return WithoutSkin(box, *placed.shape);
}

}  // namespace engine::shape_query
