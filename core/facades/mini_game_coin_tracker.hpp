#pragma once

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// The economy's record of the coins of mini-game runs.
class IMiniGameCoinTracker {
 public:
  virtual ~IMiniGameCoinTracker() = default;
  virtual void ProcessStartLevel() = 0;
  virtual void ProcessLevelComplete() = 0;
};

/// The mini-game coin tracker's facade; records nothing while no tracker is registered.
class MiniGameCoinTracker {
 public:
  /// The economy registers its tracker; null unregisters it.
  static void Register(IMiniGameCoinTracker* tracker) { s_tracker = tracker; }
  static void ProcessStartLevel() {
    if (s_tracker) s_tracker->ProcessStartLevel();
  }
  static void ProcessLevelComplete() {
    if (s_tracker) s_tracker->ProcessLevelComplete();
  }

 private:
  static inline vantrel::runtime::StaticSlot<IMiniGameCoinTracker*> s_tracker;
};

}  // namespace yolkrise
