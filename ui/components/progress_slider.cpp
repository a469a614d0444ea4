/*
 * Mirrors range and progress into an engine slider and rewrites the optional text on each
 * SetProgress. The values are kept here even when no slider is found, so the text does not depend
 * on one.
 */
#include "ui/components/progress_slider.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

engine::ui::Slider* ProgressSlider::Slider() const {
  if (auto* slider = m_slider.Get()) return slider;
  return GetComponent<engine::ui::Slider>();
}

void ProgressSlider::SetMinValue(float v) {
  m_min = v;
  if (auto* slider = Slider()) slider->SetMinValue(v);
}

void ProgressSlider::SetMaxValue(float v) {
  m_max = v;
  if (auto* slider = Slider()) slider->SetMaxValue(v);
}

void ProgressSlider::SetProgress(float progress) {
  m_progress = progress;
  if (auto* slider = Slider()) slider->SetValue(progress);
  UpdateProgressText();
}

void ProgressSlider::UpdateProgressText() {
  BaseTextComponent* text = m_text.Get();
  if (!text) return;
  const bool progress = m_format.find("{0}") != std::string::npos;
  const bool maximum = m_format.find("{1}") != std::string::npos;
  // A format with neither placeholder leaves the text component untouched.
  if (!progress && !maximum) return;
  std::string shown;
  if (progress) {
    const engine::text::FormatArgs args{m_progress, m_max};
    shown = engine::text::FormatComposite(m_format, args);
  } else {
    // Only the maximum is wanted, so it is put in by hand: in "of {1}" the placeholder starts at 3
    // and its 3 characters give way to the number.
    shown = m_format;
    shown.replace(shown.find("{1}"), 3, engine::text::ToDisplayText(m_max));
  }
  text->SetText(std::move(shown));
}

}  // namespace yolkrise
