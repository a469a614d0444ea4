#pragma once

#include <cstdint>

#include "core/runtime/static_slot.hpp"

namespace vantrel::analytics {

/// The analytics' count of the days the player has played.
class IDaysOfPlaying {
 public:
  virtual ~IDaysOfPlaying() = default;
  /// Adds today when the daily reset allows it.
  virtual void UpdateDaysOfPlaying() = 0;
  virtual std::int32_t DaysOfPlaying() const = 0;
};

/// The days-of-playing facade; counts nothing and answers 0 while no component is registered.
class DaysOfPlayingManager {
 public:
  /// The days-of-playing component registers itself; null unregisters it.
  static void Register(IDaysOfPlaying* days) { s_days = days; }
  static void UpdateDaysOfPlaying() {
    if (s_days) s_days->UpdateDaysOfPlaying();
  }
  static std::int32_t DaysOfPlaying() { return s_days ? s_days->DaysOfPlaying() : 0; }

 private:
  static inline vantrel::runtime::StaticSlot<IDaysOfPlaying*> s_days;
};

}  // namespace vantrel::analytics
