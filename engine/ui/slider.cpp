/*
 * Keeps a number within a range and mirrors its fraction in the horizontal anchors of the fill and
 * the handle. Pointer input, code and changed limits all pass through one setter, which stops when
 * the clamped value equals the current one, so listeners hear only real changes.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/object/game_object.hpp"

namespace engine::ui {

float Slider::Clamped(float v) const {
  // Without a proper range the value passes unclamped; rounding comes last.
  if (m_max > m_min) v = math::Clamp(v, m_min, m_max);
  return m_wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
  // Also keeps the division below from dividing by zero.
  if (!(m_max > m_min)) return 0.0f;
  return math::Clamp01((m_value - m_min) / (m_max - m_min));
}

void Slider::SetMinValue(float v) {
  m_min = v;
  SetValue(m_value);
  // Needed even if the value stays: 5 in 0 to 10 is a fraction of 0.5, but 0.25 once the maximum
  // is 20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  m_max = v;
  SetValue(m_value);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  v = Clamped(v);
  if (v == m_value) return;
  m_value = v;
  // Done before the signal, so listeners find the anchors up to date.
  UpdateVisuals();
  m_onValueChanged.Invoke(v);
}

void Slider::SetFillRect(RectTransform* rect) {
  m_fillRect = Ref<RectTransform>(rect);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  m_handleRect = Ref<RectTransform>(rect);
  UpdateVisuals();
}

void Slider::UpdateVisuals() const {
  const float n = NormalizedValue();
  if (RectTransform* fill = m_fillRect.Get()) {
    fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
    fill->SetAnchorMax({n, fill->AnchorMax().y});
  }
  if (RectTransform* handle = m_handleRect.Get()) {
    handle->SetAnchorMin({n, handle->AnchorMin().y});
    handle->SetAnchorMax({n, handle->AnchorMax().y});
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  if (!IsInteractable() || !(m_max > m_min)) return;
  const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->ScreenRect();
  if (area.width <= 0.0f) return;
  // On a slider 200 pixels wide at x 100, a pointer at 150 is a quarter along, or 2.5 in 0 to 10.
  // Beyond the ends the fraction stays at 0 or 1.
  SetValue(m_min + (m_max - m_min) * math::Clamp01((screen.x - area.x) / area.width));
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data.position); }

}  // namespace engine::ui
