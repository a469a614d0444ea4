#pragma once

#include <vector>

#include "engine/math/vec.hpp"
#include "engine/render/particle_effect.hpp"

namespace engine {

class DrawContext;

/// The triangles of many particles gathered for one draw. Its buffers keep their room from
/// draw to draw, so a system that has drawn its largest crowd once draws without heap use.
class ParticleMesh {
 public:
  void Clear();
  /// One particle around `centre`: `halfLength` along the unit direction `axis` and
  /// `halfWidth` across it.
  void Add(ParticleShape shape, Vec3 centre, Vec2 axis, float halfLength, float halfWidth, Color color);
  void Draw(const DrawContext& context) const;
  bool Empty() const { return m_indices.empty(); }

 private:
  void AddSoftDisc(Vec3 centre, Vec2 along, Vec2 across, Color color);
  int Point(Vec3 point, Color color);
  void Triangle(int a, int b, int c);

  std::vector<Vec3> m_points;
  std::vector<Color> m_colors;
  std::vector<int> m_indices;
};

}  // namespace engine
