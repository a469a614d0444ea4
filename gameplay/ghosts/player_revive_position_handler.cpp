/*
 * Picks a revive position and later puts the bird there, as two separate steps.
 * `CalculateRevivePosition` must run before `MovePlayerToRevivePosition`, which only reads the
 * stored result.
 */
#include "gameplay/ghosts/player_revive_position_handler.hpp"

#include <algorithm>

#include "gameplay/ghosts/revive_point_registry.hpp"

namespace yolkrise {

std::optional<engine::Vec2> PlayerRevivePositionHandler::FindRevivePosition() const {
  const engine::GameObject* player = m_player.Get();
  if (!player) return std::nullopt;
  // A point at the bird's own x counts as ahead; passed points are asked only when none ahead has
  // ground.
  if (auto next = RevivePointRegistry::TryGetNextPossibleRevivePoint(player->GetTransform())) return next->XY();
  if (auto passed = RevivePointRegistry::TryGetLastPassedRevivePoint(m_passedCheckpoints)) return passed->XY();
  return std::nullopt;
}

// A failed search overwrites the earlier result with none, so a position from a previous death is
// not reused.
void PlayerRevivePositionHandler::CalculateRevivePosition() { m_revivePosition = FindRevivePosition(); }

void PlayerRevivePositionHandler::MovePlayerToRevivePosition() {
  engine::GameObject* player = m_player.Get();
  if (!player || !m_revivePosition) return;
  engine::Transform& transform = player->GetTransform();
  transform.SetPosition({m_revivePosition->x + m_positionOffsetX, m_revivePosition->y, transform.Position().z});
}

void PlayerRevivePositionHandler::AddPassedCheckpoint(engine::GameObject& point) {
  const engine::Ref<engine::GameObject> ref(point);
  if (std::find(m_passedCheckpoints.begin(), m_passedCheckpoints.end(), ref) == m_passedCheckpoints.end())
    m_passedCheckpoints.push_back(ref);
}

}  // namespace yolkrise
