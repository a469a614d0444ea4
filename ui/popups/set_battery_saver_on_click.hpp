#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/toggle.hpp"

namespace yolkrise {

/// Ties a toggle to the frame rate: on, 30 frames a second; off, 60. It reads on whenever the
/// frame rate is 30 or less, however it was set. The choice is not stored: the quality
/// settings set the frame rate again at the next start.
class SetBatterySaverOnClick : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SetBatterySaverOnClick")
 public:
  static constexpr int kSavingFrameRate = 30;
  static constexpr int kFullFrameRate = 60;

  void SetBatterySaver(bool on);

  template <class V>
  friend void Fields(V& v, SetBatterySaverOnClick& c) {
    v("_Toggle", c.m_toggle);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::ui::Toggle> m_toggle;
  int m_listener = 0;
};

}  // namespace yolkrise
