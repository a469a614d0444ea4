#pragma once

#include <cstdint>
#include <string>

#include "engine/input/key_code.hpp"
#include "engine/math/vec.hpp"

namespace engine {

/// One input event as the input system consumes it, from SDL or from a script.
struct RawInput {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    /// The finger leaves the touch list without an end: what a lost platform event looks like.
    FingerLost,
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseMove,
    /// The window lost focus: every touch is cancelled, every key and button released.
    FocusLost,
    /// The mouse wheel turned: `position` holds the steps (y up, away from the user).
    Scroll,
    /// Typed text (UTF-8, in `text`), as the platform composes it from the keys.
    Text,
  };
  Kind kind = Kind::FingerDown;
  /// Which finger (fingers of different sources never share a value).
  std::int64_t finger = 0;
  Vec2 position{};
  KeyCode key = KeyCode::Space;
  int button = 0;
  std::string text{};
};

}  // namespace engine
