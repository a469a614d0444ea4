#pragma once

#include <optional>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// The revive points of the current scene, in the order they were added. The scenes clear
/// it when they start.
class RevivePointRegistry final {
 public:
  RevivePointRegistry() = delete;

  /// How far below a revive point ground must be for the bird to be put back there.
  static constexpr float kGroundSearchDistance = 10.0f;

  static std::vector<engine::Vec3>& RevivePoints() { return s_revivePoints; }
  /// Appends the point unless exactly the same point is listed already.
  static void AddRevivePoint(engine::Vec3 point);

  /// The first point, in the order added, at or right of the player's x with ground below.
  static std::optional<engine::Vec3> TryGetNextPossibleRevivePoint(const engine::Transform& player);
  /// The most recently passed point that still exists and has ground below.
  static std::optional<engine::Vec3> TryGetLastPassedRevivePoint(const std::vector<engine::Ref<engine::GameObject>>& passed);
  /// Terrain within `kGroundSearchDistance` straight below the point.
  static bool HasGroundBelow(engine::Vec3 point);

 private:
  static inline std::vector<engine::Vec3> s_revivePoints;
};

}  // namespace yolkrise
