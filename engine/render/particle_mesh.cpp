/*
 * Turns particles into coloured triangles and hands them to the draw context in one call. Points
 * and colours are parallel lists grown together, and triangles refer to them by index, so many
 * particles share the same buffers. Each shape appends its corners first and then joins them by
 * the indices it got back. Those indices hold only until the buffers are cleared, so a frame
 * clears, adds its particles and then draws.
 */
#include "engine/render/particle_mesh.hpp"

#include <array>
#include <cmath>

#include "engine/render/draw_context.hpp"

namespace engine {

namespace {

constexpr int kDiscSegments = 10;
// Share of a soft disc's radius that is fully coloured; beyond it the colour fades to the rim.
constexpr float kDiscCore = 0.45f;

struct Direction {
  float c;
  float s;
};

// Worked out on the first call and kept, so discs cost no sines or cosines later. Ten segments lie
// 36 degrees apart: entry 1 is about (0.81, 0.59).
const std::array<Direction, kDiscSegments>& DiscDirections() {
  static const std::array<Direction, kDiscSegments> directions = [] {
    std::array<Direction, kDiscSegments> d{};
    for (int i = 0; i < kDiscSegments; ++i) {
      const float a = 2.0f * math::kPi * static_cast<float>(i) / kDiscSegments;
      d[static_cast<std::size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return d;
  }();
  return directions;
}

Vec3 Offset(Vec3 centre, Vec2 v) { return centre + Vec3{v.x, v.y, 0.0f}; }

}  // namespace

void ParticleMesh::Clear() {
  m_points.clear();
  m_colors.clear();
  m_indices.clear();
}

int ParticleMesh::Point(Vec3 point, Color color) {
  m_points.push_back(point);
  m_colors.push_back(color);
  return static_cast<int>(m_points.size()) - 1;
}

void ParticleMesh::Triangle(int a, int b, int c) {
  m_indices.push_back(a);
  m_indices.push_back(b);
  m_indices.push_back(c);
}

void ParticleMesh::Add(ParticleShape shape, Vec3 centre, Vec2 axis, float halfLength, float halfWidth, Color color) {
  const Vec2 along = axis * halfLength;
  // The axis turned a quarter turn: (1, 0) gives (0, 1). Its length is `halfWidth` only while the
  // axis is a unit vector.
  const Vec2 across = Vec2{-axis.y, axis.x} * halfWidth;
  switch (shape) {
    case ParticleShape::Square: {
      const int a = Point(Offset(centre, -along - across), color);
      const int b = Point(Offset(centre, along - across), color);
      const int c = Point(Offset(centre, along + across), color);
      const int d = Point(Offset(centre, -along + across), color);
      Triangle(a, b, c);
      Triangle(a, c, d);
      return;
    }
    case ParticleShape::Triangle: {
      const int a = Point(Offset(centre, along), color);
      // The base lies half as far behind the centre as the tip lies ahead (1 - 0.5 - 0.5 = 0), so
      // the particle turns about its centroid.
      const int b = Point(Offset(centre, along * -0.5f - across), color);
      const int c = Point(Offset(centre, along * -0.5f + across), color);
      Triangle(a, b, c);
      return;
    }
    case ParticleShape::SoftDisc:
      AddSoftDisc(centre, along, across, color);
      return;
  }
}

// A fan of full colour in the middle and a ring that fades to nothing at the rim.
void ParticleMesh::AddSoftDisc(Vec3 centre, Vec2 along, Vec2 across, Color color) {
  Color rim = color;
  // Only alpha drops; keeping the colour stops the fade from drifting towards black.
  rim.a = 0.0f;
  const int middle = Point(centre, color);
  // Core and rim points alternate from here: segment i has its core at `firstCore + 2 * i` and its
  // rim one after. The index arithmetic below relies on that order.
  const int firstCore = middle + 1;
  for (const Direction& d : DiscDirections()) {
    const Vec2 edge = along * d.c + across * d.s;
    Point(Offset(centre, edge * kDiscCore), color);
    Point(Offset(centre, edge), rim);
  }
  for (int i = 0; i < kDiscSegments; ++i) {
    const int core = firstCore + 2 * i;
    // The remainder closes the disc: after segment 9 comes segment 0, not a point past the end.
    const int nextCore = firstCore + 2 * ((i + 1) % kDiscSegments);
    Triangle(middle, core, nextCore);
    Triangle(core, core + 1, nextCore + 1);
    Triangle(core, nextCore + 1, nextCore);
  }
}

void ParticleMesh::Draw(const DrawContext& context) const {
  if (!m_indices.empty()) context.DrawTriangles(m_points, m_colors, m_indices);
}

}  // namespace engine
