#pragma once

#include <span>

#include "engine/input/key_code.hpp"
#include "engine/input/touch.hpp"
#include "engine/math/vec.hpp"

namespace engine {

class InputSystem;

/// The frame's input of the current world, for game code. Without a world or an
/// `InputSystem` nothing is touched or pressed.
class Input {
 public:
  static InputSystem* Current();

  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Screen pixels from the bottom-left corner; the origin without an input system.
  static Vec2 MousePosition();
  /// Steps the mouse wheel turned this frame (positive away from the user).
  static float MouseScrollDelta();
};

}  // namespace engine
