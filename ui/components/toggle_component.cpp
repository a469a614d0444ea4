/*
 * Keeps a toggle's look in step with the engine toggle. SetIsOn only passes the value on; the
 * engine toggle's change report comes back through OnToggleChanged, which swaps sprites and text
 * and then raises the event. That listener exists only while the component is enabled.
 */
#include "ui/components/toggle_component.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

engine::ui::Toggle* ToggleComponent::Toggle() const {
  if (auto* toggle = m_toggle.Get()) return toggle;
  return GetComponent<engine::ui::Toggle>();
}

void ToggleComponent::SetIsOn(bool on) {
  m_isOn = on;
  if (auto* toggle = Toggle()) toggle->SetIsOn(on);
}

void ToggleComponent::OnEnable() {
  if (auto* toggle = Toggle()) m_listener = toggle->OnValueChanged().AddListener([this](bool on) { OnToggleChanged(on); });
}

void ToggleComponent::OnDisable() {
  if (auto* toggle = Toggle(); toggle && m_listener) toggle->OnValueChanged().RemoveListener(m_listener);
  // Zero means no listener, so a further OnDisable removes nothing.
  m_listener = 0;
}

void ToggleComponent::OnToggleChanged(bool on) {
  m_isOn = on;
  const ToggleState& state = on ? m_onState : m_offState;
  if (ImageComponent* graphic = m_targetGraphic.Get()) {
    graphic->SetSprite(state.DefaultSprite);
    if (auto* toggle = Toggle()) {
      // The sprite set is read, changed in one field and written back, which keeps the toggle's
      // other state sprites.
      engine::ui::SpriteState sprites = toggle->Sprites();
      sprites.pressedSprite = state.PressedSprite;
      toggle->SetSprites(sprites);
    }
  }
  if (BaseTextComponent* text = m_targetText.Get()) text->SetText(state.Text);
  // Raised last, so handlers already find the new value, sprite and text in place.
  m_onValueChanged.Raise(*this, on);
}

void ToggleComponent::SetToggleGroup(engine::ui::ToggleGroup* group) {
  if (auto* toggle = Toggle()) toggle->SetGroup(group);
}

engine::ui::ColorBlock ToggleComponent::Colors() const {
  const auto* toggle = Toggle();
  return toggle ? toggle->Colors() : engine::ui::ColorBlock{};
}

void ToggleComponent::SetColorBlock(const engine::ui::ColorBlock& colors) {
  if (auto* toggle = Toggle()) toggle->SetColors(colors);
}

// Unlike the base version, this switches the graphic that the engine toggle names as its target,
// which need not be on the same object.
void ToggleComponent::ApplyRaycastTarget(bool target) {
  if (auto* toggle = Toggle())
    if (auto* graphic = toggle->TargetGraphic()) graphic->SetRaycastTarget(target);
}

}  // namespace yolkrise
