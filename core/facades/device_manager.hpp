#pragma once

#include "core/runtime/static_slot.hpp"

namespace vantrel::device {

/// The device manager's switch for the device back key. While it is off the back key does
/// nothing; the game flow turns it back on when a run ends.
class DeviceManager {
 public:
  static bool IsBackButtonEnabled() { return s_isBackButtonEnabled; }
  static void SetIsBackButtonEnabled(bool enabled) { s_isBackButtonEnabled = enabled; }

 private:
  static inline vantrel::runtime::StaticSlot<bool> s_isBackButtonEnabled{true};
};

}  // namespace vantrel::device
