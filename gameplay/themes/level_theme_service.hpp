#pragma once

#include <cstdint>

namespace yolkrise {

/// What the level themes tell the level progression about the repeating theme sequence.
class IRepeatingThemeState {
 public:
  virtual ~IRepeatingThemeState() = default;
  virtual std::int32_t GetSequenceThemeCount() const = 0;
  /// The current theme's place in the sequence: 0 without a current theme, -1 when the
  /// current theme is not in it.
  virtual std::int32_t GetCurrentThemeIndex() const = 0;
};

/// The level themes as far as the level progression reads them. Without registered theme
/// state the sequence is empty and the index 0.
class LevelThemeService final {
 public:
  LevelThemeService() = delete;

  /// A later registration replaces an earlier one; null forgets it.
  static void RegisterRepeatingThemeState(IRepeatingThemeState* state) { s_state = state; }
  static std::int32_t GetSequenceThemeCount() { return s_state ? s_state->GetSequenceThemeCount() : 0; }
  static std::int32_t GetCurrentThemeIndex() { return s_state ? s_state->GetCurrentThemeIndex() : 0; }

 private:
  static inline IRepeatingThemeState* s_state = nullptr;
};

}  // namespace yolkrise
