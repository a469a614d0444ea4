/*
 * Keeps an on/off value, its check graphic and its group in step. Clicks and the public setters
 * meet in Set, which stores the value, has the group turn the others off, updates the graphic and
 * then raises the signal.
 */
#include "engine/ui/toggle.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/toggle_group.hpp"

namespace engine::ui {

void ToggleGroup::Add(Toggle& toggle) {
  for (const Ref<Toggle>& t : m_toggles)
    if (t.Get() == &toggle) return;
  m_toggles.emplace_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t.Get() || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Works on a copy, because switching a toggle off raises its signal, and a listener may change
  // the group's list.
  const auto toggles = m_toggles;
  for (const Ref<Toggle>& t : toggles)
    if (Toggle* other = t.Get(); other && other != &toggle) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  for (const Ref<Toggle>& t : m_toggles)
    if (t.Get() && t->IsOn()) return true;
  return false;
}

void Toggle::Start() {
  FitLabels();
  // Joining here does not turn other toggles off, unlike SetGroup with a toggle that is on.
  if (ToggleGroup* group = m_group.Get()) group->Add(*this);
  ShowCheck();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = m_group.Get()) group->Remove(*this);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  m_graphic = Ref<Graphic>(graphic);
  ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = m_group.Get()) old->Remove(*this);
  m_group = Ref<ToggleGroup>(group);
  if (group) {
    group->Add(*this);
    if (m_isOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
// Silent for this toggle alone; others its group turns off still raise their signals.
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == m_isOn) return;
  // Stored before anyone is told, so listeners and the group already see the new value.
  m_isOn = on;
  if (ToggleGroup* group = m_group.Get(); group && on) group->NotifyToggleOn(*this);
  ShowCheck();
  if (notify) m_onValueChanged.Invoke(on);
}

void Toggle::ShowCheck() const {
  Graphic* check = m_graphic.Get();
  if (!check) return;
  // The check's whole object shows and hides, so a label on it (the "on" text) goes with it
  // instead of being drawn over the "off" one; a check on the toggle's own object cannot.
  GameObject& object = check->GetGameObject();
  if (&object == &GetGameObject())
    check->SetEnabled(m_isOn);
  else
    object.SetActive(m_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (m_isOn && m_group.Get() && !m_group->AllowSwitchOff()) return;
  SetIsOn(!m_isOn);
}

}  // namespace engine::ui
