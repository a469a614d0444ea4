#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace yolkrise {

/// The forced-update popup: shows the configured message and sends the player to the game's
/// page on the store's website. The message comes from configuration the backend may
/// replace, so it is shown as plain text: markup in it is drawn as written, never read.
class ForceUpdatePopupUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ForceUpdatePopupUIController")
 public:
  void OnOkayButtonPressed();

  template <class V>
  friend void Fields(V& v, ForceUpdatePopupUIController& c) {
    v("_PopupMessage", c.m_popupMessage);
    v("_OkayButton", c.m_okayButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::ui::Text> m_popupMessage;
  engine::Ref<engine::ui::Button> m_okayButton;
};

}  // namespace yolkrise
