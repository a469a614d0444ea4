/*
 * Reads the world's target frame rate into a toggle at start and writes it back from a change
 * listener that is attached in OnEnable and removed in OnDisable.
 */
#include "ui/popups/set_battery_saver_on_click.hpp"

#include "engine/loop/world.hpp"

namespace yolkrise {

void SetBatterySaverOnClick::Start() {
  // Set without notifying, since the listener would otherwise rewrite the rate: a target of 20
  // reads as on and would be raised to 30.
  if (engine::ui::Toggle* toggle = m_toggle.Get())
    toggle->SetIsOnWithoutNotify(GetGameObject().GetWorld().GetTime().TargetFrameRate() <= kSavingFrameRate);
}

void SetBatterySaverOnClick::OnEnable() {
  if (engine::ui::Toggle* toggle = m_toggle.Get())
    m_listener = toggle->OnValueChanged().AddListener([this](bool on) { SetBatterySaver(on); });
}

void SetBatterySaverOnClick::OnDisable() {
  if (engine::ui::Toggle* toggle = m_toggle.Get()) toggle->OnValueChanged().RemoveListener(m_listener);
  m_listener = 0;
}

void SetBatterySaverOnClick::SetBatterySaver(bool on) {
  GetGameObject().GetWorld().GetTime().SetTargetFrameRate(on ? kSavingFrameRate : kFullFrameRate);
}

}  // namespace yolkrise
