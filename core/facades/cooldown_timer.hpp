#pragma once

#include <cstdint>
#include <string>

#include "core/runtime/event.hpp"

namespace yolkrise {

/// What the screens below the economy see of a cooldown (the economy's cooldown component
/// implements it). A screen finds it on an object of its scene with `GetComponent`.
class ICooldownTimer {
 public:
  virtual ~ICooldownTimer() = default;
  /// Starts a cooldown unless one is counting down.
  virtual void StartCooldown() = 0;
  /// Ends a running countdown at once.
  virtual void StopCooldown() = 0;
  virtual bool IsCooldownOngoing() const = 0;
  /// The time left for display.
  virtual std::string GetCooldownTimerSeconds() const = 0;
  /// False when the cooldown counts on server time, which may not be there yet.
  virtual bool UsesLocalTime() const = 0;
  /// Raised when a countdown ends (or is stopped).
  virtual vantrel::runtime::Event<>& CooldownFinished() = 0;
};

/// What the screens see of a button bound to a cooldown (the economy's cooldown button
/// implements it): its start also shows the cooldown look.
class ICooldownButton {
 public:
  virtual ~ICooldownButton() = default;
  virtual void StartCooldown() = 0;
  /// The manual switch of the look, for buttons that toggle it themselves.
  virtual void SetCooldownStateActive(bool active) = 0;
  /// Start and stop following the cooldown's timer events (a screen that offers the button
  /// only sometimes switches this besides the button's own enable and disable).
  virtual void EnableTimerResponse() = 0;
  virtual void DisableTimerResponse() = 0;
};

}  // namespace yolkrise
