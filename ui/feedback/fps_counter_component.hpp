#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/feedback/frame_rate_window.hpp"

namespace vantrel::runtime {

/// Shows the frame rate, measured in half-second windows of real time, as "{0} FPS" in its
/// text; without a text it only measures.
class FPSCounterComponent final : public VantrelBehaviour {
  ENGINE_COMPONENT("FPSCounterComponent")
 public:
  int CurrentFps() const { return m_window.Rate(); }
  void SetText(yolkrise::BaseTextComponent* text) { m_text = engine::Ref<yolkrise::BaseTextComponent>(text); }

  template <class V>
  friend void Fields(V& v, FPSCounterComponent& c) {
    v("Text", c.m_text);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  double Now() const;

  yolkrise::FrameRateWindow m_window;
  engine::Ref<yolkrise::BaseTextComponent> m_text;
};

}  // namespace vantrel::runtime
