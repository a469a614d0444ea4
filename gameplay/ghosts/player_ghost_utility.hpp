#pragma once

namespace yolkrise {

/// What the ghost handler does for the levels and checkpoints.
class IPlayerGhostHandler {
 public:
  virtual ~IPlayerGhostHandler() = default;
  virtual void ClearPlayerGhosts() = 0;
  /// Adds the distance a passed checkpoint moves the next attempt's start by.
  virtual void AddCPAdjustment(float distance) = 0;
  /// Moves the ghosts back by the collected checkpoint distance.
  virtual void AdjustDistanceOfGhosts() = 0;
  virtual void ResetCPAdjustment() = 0;
};

/// The ghosts' facade: every operation does nothing while no handler is registered.
class PlayerGhostUtility final {
 public:
  PlayerGhostUtility() = delete;

  /// A later registration replaces an earlier one; null forgets it.
  static void Register(IPlayerGhostHandler* handler) { s_handler = handler; }
  static void ClearPlayerGhosts() {
    if (s_handler) s_handler->ClearPlayerGhosts();
  }
  static void AddCPAdjustment(float distance) {
    if (s_handler) s_handler->AddCPAdjustment(distance);
  }
  static void AdjustDistanceOfGhosts() {
    if (s_handler) s_handler->AdjustDistanceOfGhosts();
  }
  static void ResetCPAdjustment() {
    if (s_handler) s_handler->ResetCPAdjustment();
  }

 private:
  static inline IPlayerGhostHandler* s_handler = nullptr;
};

}  // namespace yolkrise
