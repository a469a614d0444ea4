#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"

namespace yolkrise {

/// Guards the heads-up display's coin counter as a button: each time it is switched on, the
/// button stops taking presses when nothing listens to it, on the first level, or in a
/// daily challenge, a live-event challenge or a mini-game. It never gives them back.
class CoinsTextController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("CoinsTextController")
 public:
  template <class V>
  friend void Fields(V& v, CoinsTextController& c) {
    v("_CoinsTextButton", c.m_button);
  }

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::ui::Button> m_button;
};

}  // namespace yolkrise
