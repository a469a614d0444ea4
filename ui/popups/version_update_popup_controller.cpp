/*
 * Joins the store prefix and the application id into a link, which a click on the update button
 * opens; the base popup wakes first, and without a button no listener is added.
 */
#include "ui/popups/version_update_popup_controller.hpp"

#include "core/facades/app_info.hpp"
#include "engine/platform/url_opener.hpp"

namespace yolkrise {

std::string VersionUpdatePopupController::StoreLink() {
  return std::string(engine::UrlOpener::kStorePrefix) + std::string(vantrel::AppInfo::kApplicationId);
}

void VersionUpdatePopupController::Awake() {
  BasePopupController::Awake();
  if (auto* button = m_updateButton.Get()) button->OnClick().AddListener([this] { OnUpdateButtonPressed(); });
}

void VersionUpdatePopupController::OnUpdateButtonPressed() { engine::UrlOpener::Open(StoreLink()); }

}  // namespace yolkrise
