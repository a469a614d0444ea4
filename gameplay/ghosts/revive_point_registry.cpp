/*
 * Holds revive positions as plain coordinates and answers which one the bird can use, accepting a
 * point only if the terrain probe finds ground below it. Points ahead come from this shared list,
 * while passed points come from the caller as object references.
 */
#include "gameplay/ghosts/revive_point_registry.hpp"

#include <algorithm>

#include "engine/statics/static_reset.hpp"
#include "gameplay/collision/terrain_probe.hpp"

namespace yolkrise {

void RevivePointRegistry::AddRevivePoint(engine::Vec3 point) {
  const bool listed = std::any_of(s_revivePoints.begin(), s_revivePoints.end(), [&](const engine::Vec3& p) {
    return p.x == point.x && p.y == point.y && p.z == point.z;
  });
  if (!listed) s_revivePoints.push_back(point);
}

std::optional<engine::Vec3> RevivePointRegistry::TryGetNextPossibleRevivePoint(const engine::Transform& player) {
  const float x = player.Position().x;
  // List order decides, not distance: with points added at x 50 and then 20, a player at 10 gets
  // 50 if it has ground.
  for (const engine::Vec3& point : s_revivePoints)
    if (point.x >= x && HasGroundBelow(point)) return point;
  return std::nullopt;
}

std::optional<engine::Vec3> RevivePointRegistry::TryGetLastPassedRevivePoint(
    const std::vector<engine::Ref<engine::GameObject>>& passed) {
  for (auto it = passed.rbegin(); it != passed.rend(); ++it) {
    const engine::GameObject* point = it->Get();
    if (!point) continue;
    const engine::Vec3 position = point->GetTransform().Position();
    if (HasGroundBelow(position)) return position;
  }
  return std::nullopt;
}

bool RevivePointRegistry::HasGroundBelow(engine::Vec3 point) {
  return TerrainProbe::HasTerrain(point, {0.0f, -1.0f}, kGroundSearchDistance);
}

namespace {

// The revive points go with their test's world.
const engine::StaticReset kReset{[] { RevivePointRegistry::RevivePoints().clear(); }};

}  // namespace

}  // namespace yolkrise
