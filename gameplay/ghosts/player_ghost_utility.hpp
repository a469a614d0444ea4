#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class PlayerGhostHandlerComponent;

/// Static entry to the ghost handler: every operation does nothing while none is registered
/// or once it is gone.
class PlayerGhostUtility final {
 public:
  PlayerGhostUtility() = delete;

  /// A later registration replaces an earlier one; null forgets it.
  static void Register(PlayerGhostHandlerComponent* handler);
  /// A ghost where the bird died; the challenge games make none.
  static void CreateGhost(engine::Vec3 deathPosition);
  static void EnablePlayerGhosts(bool on);
  /// Hides, then releases every ghost.
  static void ClearPlayerGhosts();
  /// Adds the distance a passed checkpoint moves the next attempt's start by.
  static void AddCPAdjustment(float distance);
  /// Moves the ghosts back by the collected checkpoint distance.
  static void AdjustDistanceOfGhosts();
  static void ResetCPAdjustment();

 private:
  static inline engine::Ref<PlayerGhostHandlerComponent> s_handler;
};

}  // namespace yolkrise
