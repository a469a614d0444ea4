#pragma once

#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "SecretSkin" popup the skin store shows for a locked secret skin: its play button
/// starts a daily challenge, where secret skins are won.
class SecretSkinPopupController : public BasePopupController {
  ENGINE_COMPONENT("SecretSkinPopupController")
 public:
  static constexpr const char* kPopupName = "SecretSkin";

  void OnPlayNowButtonPressed();

  template <class V>
  friend void Fields(V& v, SecretSkinPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_PlayNowButton", c.m_playNowButton);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ui::Button> m_playNowButton;
};

}  // namespace yolkrise
