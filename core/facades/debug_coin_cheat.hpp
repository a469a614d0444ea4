#pragma once

#include <cstdint>

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// The developer tools' coin cheat switch; the game context sets it to the debug-build
/// flag at start-up, and the developer tools read it.
class DebugCoinCheat {
 public:
  static void SetEnabled(bool enabled) { s_enabled = enabled; }
  static bool IsEnabled() { return s_enabled; }
  /// While enabled, adds the amount to the save file's coin count, kept within 0 to the
  /// largest 32-bit count as the wallet keeps it, and saves; nothing while disabled (a release
  /// build) or without a loaded save. Defined with the save file's accessor
  /// (core/persistence/), which this folder may not include.
  static void AddCoins(std::int32_t amount);

 private:
  static inline engine::StaticSlot<bool> s_enabled{false};
};

}  // namespace yolkrise
