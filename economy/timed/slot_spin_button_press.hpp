#pragma once

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace yolkrise {

class SlotMachinePopupController;

/// Sits on the slot machine's spin button and hands its pointer down and up to the popup,
/// which presses the button's look in and out.
class SlotSpinButtonPress final : public engine::Component,
                                  public engine::ui::IPointerDownHandler,
                                  public engine::ui::IPointerUpHandler {
  ENGINE_COMPONENT("SlotSpinButtonPress")
 public:
  void OnPointerDown(const engine::ui::PointerEventData& data) override;
  void OnPointerUp(const engine::ui::PointerEventData& data) override;

  template <class V>
  friend void Fields(V& v, SlotSpinButtonPress& c) {
    v("_Popup", c.m_popup);
  }

 private:
  engine::Ref<SlotMachinePopupController> m_popup;
};

}  // namespace yolkrise
