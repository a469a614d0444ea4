#pragma once

#include <span>

#include "engine/input/key_code.hpp"
#include "engine/input/touch.hpp"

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
};

}  // namespace engine
