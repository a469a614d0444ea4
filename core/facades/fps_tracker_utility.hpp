#pragma once

#include <cstdint>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the analytics' frame-rate tracker offers.
class IFpsTracker {
 public:
  virtual ~IFpsTracker() = default;
  virtual void StartTracking() = 0;
  virtual void StopTracking() = 0;
  virtual void ContinueTracking() = 0;
  /// The average of the rates counted while tracking; 0 before any was counted.
  virtual std::int64_t TrackedAverageFPS() const = 0;
  virtual bool IsTrackingFPS() const = 0;
};

/// The frame-rate tracking facade; does nothing while no tracker is registered.
class FPSTrackerUtility {
 public:
  /// The analytics register their tracker; null unregisters it.
  static void Register(IFpsTracker* tracker) { s_tracker = tracker; }

  static void StartTracking() {
    if (s_tracker) s_tracker->StartTracking();
  }
  static void StopTracking() {
    if (s_tracker) s_tracker->StopTracking();
  }
  static void ContinueTracking() {
    if (s_tracker) s_tracker->ContinueTracking();
  }
  static std::int64_t TrackedAverageFPS() { return s_tracker ? s_tracker->TrackedAverageFPS() : 0; }
  /// The run's average for the analytics; -1 while no tracker is registered.
  static std::int64_t GetAverageFPS() { return s_tracker ? s_tracker->TrackedAverageFPS() : -1; }
  static bool IsTrackingFPS() { return s_tracker && s_tracker->IsTrackingFPS(); }

 private:
  static inline vantrel::runtime::StaticSlot<IFpsTracker*> s_tracker;
};

}  // namespace yolkrise
