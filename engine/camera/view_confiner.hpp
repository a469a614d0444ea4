#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vec.hpp"

namespace engine {

/// Keeps a view rectangle inside a bounding polygon (taken as its convex hull): the view's
/// centre is held in the region where the whole view fits, the polygon shrunk by the view's
/// half extents. That region is cached for one view size and rebuilt when the size or the
/// polygon changes, or after `Invalidate`. Where the view is larger than the polygon along an
/// axis, the centre sits in the middle of the polygon along it.
class ViewConfiner {
 public:
  /// World points of the polygon, in either winding; fewer than three clears the bounds.
  /// Nothing is copied while the points stay the same (the camera gives them every frame).
  void SetPolygon(const std::vector<Vec2>& points);
  void Clear();
  bool HasPolygon() const { return m_hull.size() >= 3; }
  const std::vector<Vec2>& Polygon() const { return m_points; }
  /// Forces the region to be rebuilt on the next use.
  void Invalidate() { m_cacheValid = false; }

  /// The nearest centre to `center` at which a view of `halfExtents` stays inside.
  Vec2 Confine(Vec2 center, Vec2 halfExtents);
  /// How often the region has been built (a cheap check that the cache holds).
  std::uint64_t RegionBuilds() const { return m_builds; }

 private:
  void Rebuild(Vec2 halfExtents);

  std::vector<Vec2> m_points;
  std::vector<Vec2> m_hull;    // counter-clockwise
  std::vector<Vec2> m_region;  // where the centre may be, counter-clockwise; may be empty
  Vec2 m_regionMin{};          // the hull's box shrunk by the view, for an empty region
  Vec2 m_regionMax{};
  Vec2 m_cachedHalfExtents{};
  bool m_cacheValid = false;
  std::uint64_t m_builds = 0;
};

}  // namespace engine
