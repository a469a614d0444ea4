#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/vec.hpp"

namespace yolkrise {

/// The revive points of the current scene, in the order they were added. The scenes clear
/// it when they start.
class RevivePointRegistry final {
 public:
  RevivePointRegistry() = delete;

  static std::vector<engine::Vec3>& RevivePoints() { return s_revivePoints; }
  /// Appends the point unless exactly the same point is listed already.
  static void AddRevivePoint(engine::Vec3 point) {
    const bool listed = std::any_of(s_revivePoints.begin(), s_revivePoints.end(), [&](const engine::Vec3& p) {
      return p.x == point.x && p.y == point.y && p.z == point.z;
    });
    if (!listed) s_revivePoints.push_back(point);
  }

 private:
  static inline std::vector<engine::Vec3> s_revivePoints;
};

}  // namespace yolkrise
