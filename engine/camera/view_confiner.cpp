/*
 * Turns the polygon into a convex hull once per polygon, then shrinks that hull once per view size
 * by clipping it against each of its own edges moved inward. Confine tests a centre against the
 * shrunk region and, when it lies outside, returns the closest point on the region's border. The
 * tests rely on the counter-clockwise order that ConvexHull produces and ClipBelow keeps.
 */
#include "engine/camera/view_confiner.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Positive when b lies left of the line from o to a: (0,0), (1,0), (0,1) gives 1. Zero means
// collinear.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain; counter-clockwise, without collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // unique drops only neighbouring duplicates, so it depends on the sort.
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return {};
  std::vector<Vec2> hull(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
    hull[k++] = p[i];
  }
  // Walks back from the last point but one, since the last already ends the lower chain; `lower`
  // stops the pops from eating into that chain.
  for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
    hull[k++] = p[i];
  }
  // The backward pass ends by adding the first point again, so it is cut off.
  hull.resize(k - 1);
  return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

// Keeps the part of a convex polygon where dot(n, p) <= limit.
std::vector<Vec2> ClipBelow(const std::vector<Vec2>& poly, Vec2 n, float limit) {
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i];
    const Vec2 b = poly[(i + 1) % poly.size()];
    const float da = Vec2::Dot(n, a) - limit;
    const float db = Vec2::Dot(n, b) - limit;
    if (da <= 0.0f) out.push_back(a);
    // The crossing is added only when the ends lie strictly on opposite sides; an end on the line
    // is already kept above. With da = -1 and db = 3 the cut is at 0.25.
    if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.push_back(Vec2::Lerp(a, b, da / (da - db)));
  }
  return out;
}

Vec2 ClosestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.SqrLength();
  // A segment of no length gives its start point and avoids a division by zero.
  const float t = len2 > 0.0f ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

}  // namespace

void ViewConfiner::SetPolygon(const std::vector<Vec2>& points) {
  if (points == m_points) return;
  m_points = points;
  m_hull = ConvexHull(m_points);
  m_cacheValid = false;
}

void ViewConfiner::Clear() { SetPolygon({}); }

void ViewConfiner::Rebuild(Vec2 half) {
  ++m_builds;
  m_cachedHalfExtents = half;
  m_cacheValid = true;
  Vec2 lo = m_hull.front();
  Vec2 hi = m_hull.front();
  for (Vec2 p : m_hull) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  m_regionMin = lo + half;
  m_regionMax = hi - half;
  // Each edge moves inward by how far the view reaches along its outward normal.
  m_region = m_hull;
  for (std::size_t i = 0; i < m_hull.size() && !m_region.empty(); ++i) {
    const Vec2 a = m_hull[i];
    const Vec2 b = m_hull[(i + 1) % m_hull.size()];
    // On a counter-clockwise hull the edge turned clockwise points out: (0,0) to (10,0) gives
    // (0,-1). With half.y = 2 the limit is -2, which keeps y >= 2.
    const Vec2 outward = Vec2{b.y - a.y, a.x - b.x}.Normalized();
    const float reach = std::fabs(outward.x) * half.x + std::fabs(outward.y) * half.y;
    m_region = ClipBelow(m_region, outward, Vec2::Dot(outward, a) - reach);
  }
}

Vec2 ViewConfiner::Confine(Vec2 center, Vec2 half) {
  if (!HasPolygon()) return center;
  half = {std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
  if (!m_cacheValid || !(half == m_cachedHalfExtents)) Rebuild(half);
  if (m_region.empty()) {
    // Bounds that cross mean the view is too large on that axis: a hull from 0 to 10 with half 8
    // gives lo 8, hi 2 and the middle, 5.
    auto axis = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f; };
    return {axis(center.x, m_regionMin.x, m_regionMax.x), axis(center.y, m_regionMin.y, m_regionMax.y)};
  }
  bool inside = true;
  for (std::size_t i = 0; i < m_region.size() && inside; ++i)
    inside = Cross(m_region[i], m_region[(i + 1) % m_region.size()], center) >= 0.0f;
  // A region of one point makes each cross product 0, so the size check is what sends it on to the
  // nearest-point search.
  if (inside && m_region.size() >= 3) return center;
  Vec2 best = m_region.front();
  float bestDistance = Vec2::Distance(center, best);
  for (std::size_t i = 0; i < m_region.size(); ++i) {
    const Vec2 c = ClosestOnSegment(center, m_region[i], m_region[(i + 1) % m_region.size()]);
    const float d = Vec2::Distance(center, c);
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace engine
