/*
 * Keeps an axis-aligned box as centre and half size, deriving its corners through Min and Max
 * whenever a test or growth needs them.
 */
#pragma once

#include <algorithm>

#include "engine/math/vec.hpp"

namespace engine {

/// An axis-aligned box given by its centre and half sizes (extents).
struct Bounds {
  Vec3 center{};
  Vec3 extents{};

  constexpr Bounds() = default;
  constexpr Bounds(Vec3 c, Vec3 e) : center(c), extents(e) {}

  // Corners (0, 0, 0) and (4, 2, 0) give centre (2, 1, 0) and extents (2, 1, 0). Swapped corners
  // give negative extents, for which Contains is false everywhere.
  static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  constexpr Vec3 Min() const { return center - extents; }
  constexpr Vec3 Max() const { return center + extents; }
  constexpr Vec3 Size() const { return extents * 2.0f; }

  constexpr bool Contains(Vec3 p) const {
    const Vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  /// Touching boxes intersect.
  constexpr bool Intersects(const Bounds& o) const {
    const Vec3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  /// Grows the box so that it contains `p`.
  void Encapsulate(Vec3 p) {
    // A default box is the point at the origin, not an empty box, so growing one keeps the origin
    // inside.
    const Vec3 lo = Min(), hi = Max();
    *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
