#pragma once

#include <string>

#include "engine/object/ref.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/components/image_component.hpp"
#include "ui/components/pointer_click_handler_component.hpp"

namespace yolkrise {

/// What a toggle shows in one state: sprites and a text shown as written.
struct ToggleState {
  engine::Sprite DefaultSprite;
  engine::Sprite PressedSprite;
  std::string Text;

  template <class V>
  friend void Fields(V& v, ToggleState& s) {
    v("DefaultSprite", s.DefaultSprite);
    v("PressedSprite", s.PressedSprite);
    v("Text", s.Text);
  }
};

/// A clickable on/off wrapped around an engine toggle: on each real change of the toggle
/// it shows the state's sprite and text and raises `OnToggleValueChanged`.
class ToggleComponent final : public PointerClickHandlerComponent {
  ENGINE_COMPONENT("ToggleComponent")
 public:
  using ToggleValueChangedEvent = vantrel::runtime::Event<ToggleComponent&, bool>;

  engine::ui::Toggle* Toggle() const;
  bool IsOn() const { return m_isOn; }
  /// Sets the engine toggle, which reports a change only when the value changes.
  void SetIsOn(bool on);
  ToggleValueChangedEvent& OnToggleValueChanged() { return m_onValueChanged; }
  void SetToggleGroup(engine::ui::ToggleGroup* group);
  engine::ui::ColorBlock Colors() const;
  void SetColorBlock(const engine::ui::ColorBlock& colors);
  void SetStates(ToggleState on, ToggleState off) {
    m_onState = std::move(on);
    m_offState = std::move(off);
  }
  void SetTargets(BaseTextComponent* text, ImageComponent* graphic) {
    m_targetText = engine::Ref<BaseTextComponent>(text);
    m_targetGraphic = engine::Ref<ImageComponent>(graphic);
  }

  template <class V>
  friend void Fields(V& v, ToggleComponent& c) {
    PointerClickFields(v, c);
    v("IsOn", c.m_isOn);
    v("OnState", c.m_onState);
    v("OffState", c.m_offState);
    v("Toggle", c.m_toggle);
    v("TargetTextComponent", c.m_targetText);
    v("TargetGraphicComponent", c.m_targetGraphic);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ApplyRaycastTarget(bool target) override;

 private:
  void OnToggleChanged(bool on);

  bool m_isOn = false;
  ToggleState m_onState;
  ToggleState m_offState;
  engine::Ref<engine::ui::Toggle> m_toggle;
  engine::Ref<BaseTextComponent> m_targetText;
  engine::Ref<ImageComponent> m_targetGraphic;
  ToggleValueChangedEvent m_onValueChanged;
  int m_listener = 0;
};

}  // namespace yolkrise
