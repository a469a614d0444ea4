#pragma once

#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine::ui {

class Toggle;

/// Keeps at most one of its toggles on: turning one on turns the others off. Unless
/// switching off is allowed, a click on the toggle that is on leaves it on.
class ToggleGroup final : public Component {
  ENGINE_COMPONENT("ToggleGroup")
 public:
  bool AllowSwitchOff() const { return m_allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  /// Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;

  template <class V>
  friend void Fields(V& v, ToggleGroup& g) {
    v("AllowSwitchOff", g.m_allowSwitchOff);
  }

 private:
  bool m_allowSwitchOff = false;
  std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine::ui
