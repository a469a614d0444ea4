#pragma once

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// The developer tools' coin cheat switch; the game context sets it to the debug-build
/// flag at start-up, and the developer tools read it.
class DebugCoinCheat {
 public:
  static void SetEnabled(bool enabled) { s_enabled = enabled; }
  static bool IsEnabled() { return s_enabled; }

 private:
  static inline vantrel::runtime::StaticSlot<bool> s_enabled{false};
};

}  // namespace yolkrise
