#pragma once

#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/pointer_click_handler_component.hpp"

namespace yolkrise {

/// A clickable wrapped around an engine button, with an optional text label.
class ButtonComponent final : public PointerClickHandlerComponent {
  ENGINE_COMPONENT("ButtonComponent")
 public:
  engine::ui::Button* Button() const;
  BaseTextComponent* Label() const { return m_label.Get(); }
  void SetLabel(BaseTextComponent* label) { m_label = engine::Ref<BaseTextComponent>(label); }
  /// Localises the label; nothing without one.
  void SetLocalisedTextFormat(const std::string& key, engine::text::FormatArgs arguments);

  template <class V>
  friend void Fields(V& v, ButtonComponent& c) {
    PointerClickFields(v, c);
    v("Button", c.m_button);
    v("Text", c.m_label);
  }

 protected:
  void OnInteractableChanged(bool interactable) override;

 private:
  engine::Ref<engine::ui::Button> m_button;
  engine::Ref<BaseTextComponent> m_label;
};

}  // namespace yolkrise
