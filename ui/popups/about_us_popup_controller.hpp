#pragma once

#include <string>

#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

/// The "AboutUs" popup: links to the terms of service and the privacy policy, read from the
/// game configuration when the popup is made (percent-encoding undone), and a close button.
/// The links come from configuration the backend may replace, so they are opened only
/// through the engine's address opener, which refuses anything but https.
class AboutUsPopupController : public BasePopupController {
  ENGINE_COMPONENT("AboutUsPopupController")
 public:
  static constexpr const char* kPopupName = "AboutUs";

  void OnTermsButtonPressed();
  void OnPrivacyButtonPressed();
  void OnCloseButtonPressed();
  const std::string& TermsLink() const { return m_termsLink; }
  const std::string& PrivacyLink() const { return m_privacyLink; }

  template <class V>
  friend void Fields(V& v, AboutUsPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_TermsButton", c.m_termsButton);
    v("_PrivacyButton", c.m_privacyButton);
    v("_CloseButton", c.m_closeButton);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ui::Button> m_termsButton;
  engine::Ref<engine::ui::Button> m_privacyButton;
  engine::Ref<engine::ui::Button> m_closeButton;
  std::string m_termsLink;
  std::string m_privacyLink;
};

}  // namespace yolkrise
