#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/slider.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// A slider showing progress, with an optional text written from a format: "{0}" is the
/// progress and "{1}" the maximum ("{0}/{1}" by default). Only setting the progress
/// refreshes the text, so callers set the maximum first.
class ProgressSlider final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ProgressSlider")
 public:
  float Progress() const { return m_progress; }
  void SetProgress(float progress);
  float MinValue() const { return m_min; }
  void SetMinValue(float v);
  float MaxValue() const { return m_max; }
  void SetMaxValue(float v);
  engine::ui::Slider* Slider() const;
  void SetProgressText(BaseTextComponent* text) { m_text = engine::Ref<BaseTextComponent>(text); }
  const std::string& ProgressTextFormat() const { return m_format; }
  void SetProgressTextFormat(std::string format) { m_format = std::move(format); }

  template <class V>
  friend void Fields(V& v, ProgressSlider& c) {
    v("Slider", c.m_slider);
    v("ProgressText", c.m_text);
    v("ProgressTextFormat", c.m_format);
    v("MinValue", c.m_min);
    v("MaxValue", c.m_max);
  }

 private:
  void UpdateProgressText();

  float m_progress = 0.0f;
  float m_min = 0.0f;
  float m_max = 1.0f;
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<BaseTextComponent> m_text;
  std::string m_format = "{0}/{1}";
};

/// A marker that screens can carry; no fields, no behaviour.
class UiControllerComponent final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("UiControllerComponent")
};

}  // namespace yolkrise
