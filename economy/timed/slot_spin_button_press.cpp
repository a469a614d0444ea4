/*
 * Forwards the pointer events of the button to whatever popup m_popup currently resolves to; while
 * it resolves to none, a press does nothing.
 */
#include "economy/timed/slot_spin_button_press.hpp"

#include "economy/timed/slot_machine_popup_controller.hpp"

namespace yolkrise {

void SlotSpinButtonPress::OnPointerDown(const engine::ui::PointerEventData& /*data*/) {
  if (SlotMachinePopupController* popup = m_popup.Get()) popup->OnSpinButtonDown();
}

void SlotSpinButtonPress::OnPointerUp(const engine::ui::PointerEventData& /*data*/) {
  if (SlotMachinePopupController* popup = m_popup.Get()) popup->OnSpinButtonUp();
}

}  // namespace yolkrise
