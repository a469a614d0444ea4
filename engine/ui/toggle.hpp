#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle_group.hpp"
#include "engine/object/signal.hpp"

namespace engine::ui {

/// An on/off control: a click flips it (while interactable), `SetIsOn` sets it, and
/// `OnValueChanged` is raised only when the value really changes. Its graphic (a check
/// mark), with everything on the graphic's object, shows while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT("Toggle")
 public:
  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool on);
  /// Sets the value without raising `OnValueChanged`.
  void SetIsOnWithoutNotify(bool on);
  Signal<bool>& OnValueChanged() { return m_onValueChanged; }
  Graphic* CheckGraphic() const { return m_graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  ToggleGroup* Group() const { return m_group.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& data) override;

  template <class V>
  friend void Fields(V& v, Toggle& t) {
    SelectableFields(v, t);
    v("IsOn", t.m_isOn);
    v("Graphic", t.m_graphic);
    v("Group", t.m_group);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  void ShowCheck() const;

  bool m_isOn = false;
  Ref<Graphic> m_graphic;
  Ref<ToggleGroup> m_group;
  Signal<bool> m_onValueChanged;
};

}  // namespace engine::ui
