#pragma once

#include <vector>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/ghosts/player_ghost_instance.hpp"

namespace yolkrise {

/// The ghosts of earlier deaths in the level: faded copies of the bird's skin, tilted, left
/// where the bird died. They outlive scene loads until they are cleared, and are moved back
/// when the level is next built from a checkpoint the bird passed.
class PlayerGhostHandlerComponent : public vantrel::runtime::VantrelBehaviour,
                                    public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("PlayerGhostHandlerComponent")
 public:
  static constexpr float kGhostOffsetX = -0.5f;
  static constexpr float kGhostRotation = 45.0f;

  /// Registers with `PlayerGhostUtility`; ends at once.
  engine::Routine InitialiseComponent() override;

  /// A ghost 0.5 left of the death position, unless one stands there already; made off.
  void CreateGhost(engine::Vec3 deathPosition);
  /// Shows or hides every ghost, each in its dead pose.
  void EnablePlayerGhosts(bool on);
  /// Releases every ghost.
  void ClearPlayerGhosts();
  bool HasGhostAt(engine::Vec3 position) const;

  void AddCPAdjustment(float distance) { m_checkpointAdjustment += distance; }
  /// Moves every ghost back by the collected checkpoint distance.
  void AdjustDistanceOfGhosts();
  void ResetCPAdjustment() { m_checkpointAdjustment = 0.0f; }
  float CheckpointAdjustment() const { return m_checkpointAdjustment; }
  const std::vector<PlayerGhostInstance>& Ghosts() const { return m_ghosts; }

  template <class V>
  friend void Fields(V& v, PlayerGhostHandlerComponent& h) {
    v("PlayerGhostAlpha", h.m_playerGhostAlpha);
    v("PlayerGhost", h.m_playerGhost);
  }

 private:
  /// Every sprite below the copy takes the ghost alpha, keeping its colour.
  void ApplyGhostAlpha(engine::GameObject& ghost) const;

  static inline const int kIsDeadId = engine::Animator::StringToHash("IsDead");

  float m_playerGhostAlpha = 0.5f;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_playerGhost;
  std::vector<PlayerGhostInstance> m_ghosts;
  float m_checkpointAdjustment = 0.0f;
};

}  // namespace yolkrise
