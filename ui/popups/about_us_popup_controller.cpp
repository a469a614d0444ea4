/*
 * Fills the two links once in Awake and connects three buttons to their handlers. The terms and
 * privacy handlers pass the stored links to the address opener, and the close handler hides the
 * popup by its fixed name.
 */
#include "ui/popups/about_us_popup_controller.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/platform/url_opener.hpp"

namespace yolkrise {

void AboutUsPopupController::Awake() {
  BasePopupController::Awake();
  // Without a local configuration both links stay empty strings, and the buttons are connected all
  // the same.
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) {
    m_termsLink = engine::UrlOpener::PercentDecode(config->GameConfig.TermsOfServiceURL);
    m_privacyLink = engine::UrlOpener::PercentDecode(config->GameConfig.PrivacyPolicyURL);
  }
  // Each button reference may be empty; a missing button is skipped and the others still work.
  if (auto* button = m_termsButton.Get()) button->OnClick().AddListener([this] { OnTermsButtonPressed(); });
  if (auto* button = m_privacyButton.Get()) button->OnClick().AddListener([this] { OnPrivacyButtonPressed(); });
  if (auto* button = m_closeButton.Get()) button->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void AboutUsPopupController::OnTermsButtonPressed() { engine::UrlOpener::Open(m_termsLink); }

void AboutUsPopupController::OnPrivacyButtonPressed() { engine::UrlOpener::Open(m_privacyLink); }

void AboutUsPopupController::OnCloseButtonPressed() { PopupService::HidePopupWithName(kPopupName, false); }

}  // namespace yolkrise
