/*
 * Records where an object has been and draws that path as a flat ribbon of triangles. LateUpdate
 * drops expired points and appends new ones; Spine turns them into a line ending at the object,
 * and both GetBounds and Draw build on it, so they agree on the shape. The ribbon is widened in
 * the XY plane only.
 */
#include "engine/render/trail_renderer.hpp"

#include <algorithm>

#include "engine/loop/world.hpp"
#include "engine/render/draw_context.hpp"

namespace engine {

void TrailRenderer::SetWidths(float start, float end) {
  m_startWidth = std::max(start, 0.0f);
  m_endWidth = std::max(end, 0.0f);
}

void TrailRenderer::LateUpdate() {
  const double now = GetGameObject().GetWorld().GetTime().TimeSinceStart();
  // Runs before the emitting check, so points already recorded go on expiring after emission is
  // switched off.
  std::erase_if(m_points, [&](const Point& p) { return now - p.time > m_time; });
  if (!m_emitting) return;
  const Vec3 here = GetTransform().Position();
  if (m_points.empty() || Vec3::Distance(m_points.back().position, here) >= m_minVertexDistance)
    m_points.push_back({here, now});
}

// Never empty: with no recorded point it holds just the current position, which GetBounds relies
// on when it takes front().
std::vector<Vec3> TrailRenderer::Spine() const {
  std::vector<Vec3> spine;
  spine.reserve(m_points.size() + 1);
  for (const Point& p : m_points) spine.push_back(p.position);
  const Vec3 here = GetTransform().Position();
  if (spine.empty() || !(spine.back() == here)) spine.push_back(here);
  return spine;
}

Bounds TrailRenderer::GetBounds() const {
  const std::vector<Vec3> spine = Spine();
  Bounds b(spine.front(), {});
  for (const Vec3& p : spine) b.Encapsulate(p);
  const float half = std::max(m_startWidth, m_endWidth) * 0.5f;
  b.extents += Vec3{half, half, 0.0f};
  return b;
}

void TrailRenderer::Draw(const DrawContext& context) const {
  const std::vector<Vec3> spine = Spine();
  // A single point has no direction, and last would be 0 as a divisor.
  if (spine.size() < 2) return;
  std::vector<Vec3> points;
  std::vector<Color> colors;
  std::vector<int> indices;
  const auto last = static_cast<float>(spine.size() - 1);
  for (std::size_t i = 0; i < spine.size(); ++i) {
    // Along the ribbon: 0 at the oldest point, 1 at the object.
    const float t = static_cast<float>(i) / last;
    const Vec3 ahead = spine[std::min(i + 1, spine.size() - 1)];
    const Vec3 behind = spine[i == 0 ? 0 : i - 1];
    const Vec2 along = (ahead - behind).XY().Normalized();
    const Vec2 side{-along.y, along.x};
    const float half = math::Lerp(m_endWidth, m_startWidth, t) * 0.5f;
    const Color c = Color::Lerp(m_endColor, m_startColor, t);
    points.push_back(spine[i] + Vec3(side * half));
    points.push_back(spine[i] - Vec3(side * half));
    colors.push_back(c);
    colors.push_back(c);
    if (i > 0) {
      // Two vertices are added per spine point, so for i = 1 the triangles are 0,1,2 and 1,3,2.
      const int a = static_cast<int>(2 * (i - 1));
      indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  context.DrawTriangles(points, colors, indices);
}

}  // namespace engine
