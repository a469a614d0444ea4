#pragma once

#include <string>
#include <vector>

namespace engine {

/// The platform's graphics quality levels, by name in the order the device's settings list
/// them, and the one in use. The desktop renderer draws every level alike, so a level here is
/// only kept for whoever asks (the developer tools switch it; the game's own quality profile
/// picks its effects by device).
class QualityLevels {
 public:
  QualityLevels() = delete;

  static const std::vector<std::string>& Names();
  /// The position of the level in use in `Names`.
  static int Current();
  static const std::string& CurrentName() { return Names()[static_cast<std::size_t>(Current())]; }
  /// Takes the level at `index`; the expensive changes (anti-aliasing, say) apply at once or
  /// at the next scene. A position outside the list changes nothing.
  static void Set(int index, bool applyExpensiveChanges);
  /// Whether the last change asked for its expensive changes at once.
  static bool AppliedExpensiveChanges();
};

}  // namespace engine
