#include "ui/popups/force_update_popup_ui_controller.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "engine/platform/url_opener.hpp"

namespace yolkrise {

void ForceUpdatePopupUIController::Awake() {
  if (auto* button = m_okayButton.Get()) button->OnClick().AddListener([this] { OnOkayButtonPressed(); });
}

void ForceUpdatePopupUIController::OnEnable() {
  engine::ui::Text* message = m_popupMessage.Get();
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!message || !config) return;
  message->SetRichText(false);
  message->SetText(config->GameConfig.ForceUpdatePopupMessage);
}

void ForceUpdatePopupUIController::OnOkayButtonPressed() {
  engine::UrlOpener::Open(std::string(engine::UrlOpener::kStoreWebPrefix) + std::string(vantrel::AppInfo::kApplicationId));
}

}  // namespace yolkrise
