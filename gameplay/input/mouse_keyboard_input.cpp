/*
 * Maps the left mouse button and Space onto one control, so letting go of either counts as a
 * release even while the other is held.
 */
#include "gameplay/input/mouse_keyboard_input.hpp"

#include "engine/input/input.hpp"

namespace yolkrise {

bool MouseKeyboardInput::DidEngagePrimaryThisFrame() {
  return engine::Input::GetMouseButtonDown(0) || engine::Input::GetKeyDown(engine::KeyCode::Space);
}

bool MouseKeyboardInput::DidReleasePrimaryThisFrame() {
  return engine::Input::GetMouseButtonUp(0) || engine::Input::GetKeyUp(engine::KeyCode::Space);
}

}  // namespace yolkrise
