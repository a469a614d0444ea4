#pragma once

#include <optional>
#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// Where the bird comes back after a revive: worked out at the moment of death from the
/// revive points ahead of it, or else those it passed. On the bird's object, beside its
/// collider, so that revive points see it pass.
class PlayerRevivePositionHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PlayerRevivePositionHandler")
 public:
  static constexpr float kDefaultPositionOffsetX = 0.01f;

  /// The next revive point ahead with ground below, else the last passed one with ground
  /// below; none when no point qualifies.
  void CalculateRevivePosition();
  /// Puts the bird `PositionOffsetX` right of the revive position at its height, keeping
  /// its own depth; nothing without a revive position.
  void MovePlayerToRevivePosition();
  /// None means there is nowhere to revive; a point at the world origin is a real point.
  std::optional<engine::Vec2> RevivePosition() const { return m_revivePosition; }

  /// Remembers a passed revive point once.
  void AddPassedCheckpoint(engine::GameObject& point);
  /// Forgets the passed revive points (the level is won).
  void ClearPassedCheckpoints() { m_passedCheckpoints.clear(); }
  const std::vector<engine::Ref<engine::GameObject>>& PassedCheckpoints() const { return m_passedCheckpoints; }

  template <class V>
  friend void Fields(V& v, PlayerRevivePositionHandler& h) {
    v("Player", h.m_player);
    v("PositionOffsetX", h.m_positionOffsetX);
  }

 private:
  std::optional<engine::Vec2> FindRevivePosition() const;

  std::vector<engine::Ref<engine::GameObject>> m_passedCheckpoints;
  engine::Ref<engine::GameObject> m_player;
  std::optional<engine::Vec2> m_revivePosition;
  float m_positionOffsetX = kDefaultPositionOffsetX;
};

}  // namespace yolkrise
