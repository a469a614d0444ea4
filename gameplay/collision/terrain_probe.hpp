#pragma once

#include <array>

#include "engine/math/vec.hpp"
#include "engine/physics/contact_filter.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace yolkrise {

/// The terrain ray probe of the egg-lay assist and the revive point search.
class TerrainProbe {
 public:
  static constexpr engine::ContactFilter2D NoFilter = engine::ContactFilter2D::NoFilter();

  /// Casts a ray from the origin's x and y; true when one of this cast's hits (triggers
  /// included) belongs to an object whose tagged object is terrain.
  static bool HasTerrain(engine::Vec3 origin, engine::Vec2 direction, float distance);

 private:
  static inline std::array<engine::RaycastHit2D, 8> s_hits{};
};

}  // namespace yolkrise
