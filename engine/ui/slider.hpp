#pragma once

#include "engine/object/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/object/signal.hpp"

namespace engine::ui {

/// A value between a minimum and a maximum, shown left to right by its fill rectangle (its
/// right anchor at the value's fraction) and its handle. A range whose maximum is not above
/// its minimum shows empty. Pressing or dragging on the slider's rectangle sets the value
/// while it is interactable. `OnValueChanged` is raised only when the value changes.
class Slider final : public Selectable, public IDragHandler {
  ENGINE_COMPONENT("Slider")
 public:
  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  float Value() const { return m_value; }
  void SetValue(float v);
  bool WholeNumbers() const { return m_wholeNumbers; }
  void SetWholeNumbers(bool whole) { m_wholeNumbers = whole; }
  /// The value's fraction of the range, 0 when the range is empty.
  float NormalizedValue() const;
  RectTransform* FillRect() const { return m_fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return m_handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);
  Signal<float>& OnValueChanged() { return m_onValueChanged; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

  template <class V>
  friend void Fields(V& v, Slider& s) {
    SelectableFields(v, s);
    v("MinValue", s.m_min);
    v("MaxValue", s.m_max);
    v("Value", s.m_value);
    v("WholeNumbers", s.m_wholeNumbers);
    v("FillRect", s.m_fillRect);
    v("HandleRect", s.m_handleRect);
  }

 protected:
  void Start() override { UpdateVisuals(); }

 private:
  float Clamped(float v) const;
  void SetFromPointer(Vec2 screen);
  void UpdateVisuals() const;

  float m_min = 0.0f;
  float m_max = 1.0f;
  float m_value = 0.0f;
  bool m_wholeNumbers = false;
  Ref<RectTransform> m_fillRect;
  Ref<RectTransform> m_handleRect;
  Signal<float> m_onValueChanged;
};

}  // namespace engine::ui
