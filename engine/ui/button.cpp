/*
 * Passes the state sprites to the base on waking if one is set, and forwards clicks while
 * interactable.
 */
#include "engine/ui/button.hpp"

namespace engine::ui {

void Button::Awake() {
  if (m_highlighted || m_pressed || m_disabled) SetSprites({m_highlighted, m_pressed, m_disabled});
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) m_onClick.Invoke();
}

}  // namespace engine::ui
