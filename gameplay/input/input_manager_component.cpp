/*
 * Builds the mouse-and-keyboard or the touch source according to a flag, and registers the manager
 * with `InputUtility` each time it does.
 */
#include "gameplay/input/input_manager_component.hpp"

#include "gameplay/input/input_utility.hpp"
#include "gameplay/input/mouse_keyboard_input.hpp"
#include "gameplay/input/touch_input_source.hpp"

namespace yolkrise {

void InputManagerComponent::CreateInputSource() {
  InputUtility::Register(*this);
  if (m_useMouseAndKeyboard)
    m_inputSource = std::make_unique<MouseKeyboardInput>();
  else
    m_inputSource = std::make_unique<TouchInputSource>();
}

void InputManagerComponent::SetUseMouseAndKeyboard(bool use) {
  if (use == m_useMouseAndKeyboard) return;
  m_useMouseAndKeyboard = use;
  // Before the first source exists only the flag is stored; afterwards the new source replaces the
  // old one and its held state.
  if (m_inputSource) CreateInputSource();
}

}  // namespace yolkrise
