#include "ui/popups/force_update_popup_ui_controller.hpp"

#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/platform/url_opener.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

// The backend's message comes as one line of any length: it is broken between words into
// lines of about a panel's width (the text's best fit shrinks what is still too wide). A
// message with line breaks of its own keeps them.
std::string BreakIntoLines(const std::string& message, std::size_t lineLength) {
  if (message.find('\n') != std::string::npos) return message;
  std::string out, line, word;
  const auto flushWord = [&] {
    if (word.empty()) return;
    if (!line.empty() && line.size() + 1 + word.size() > lineLength) {
      out += (out.empty() ? "" : "\n") + line;
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (const char c : message) {
    if (c == ' ')
      flushWord();
    else
      word += c;
  }
  flushWord();
  if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
  return out;
}

}  // namespace

void ForceUpdatePopupUIController::Awake() {
  if (auto* button = m_okayButton.Get()) button->OnClick().AddListener([this] { OnOkayButtonPressed(); });
}

ForceUpdatePopupUIController* ForceUpdatePopupUIController::Show() {
  return PopupService::ShowPopupWithName<ForceUpdatePopupUIController>(kPopupName);
}

void ForceUpdatePopupUIController::OnEnable() {
  engine::ui::Text* message = m_popupMessage.Get();
  if (!message) return;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::string configured = config ? config->GameConfig.ForceUpdatePopupMessage : std::string();
  message->SetRichText(false);
  message->SetText(configured.empty() ? Localiser::Localise(kFallbackMessageKey) : BreakIntoLines(configured, kLineLength));
}

void ForceUpdatePopupUIController::OnOkayButtonPressed() {
  engine::UrlOpener::Open(std::string(engine::UrlOpener::kStoreWebPrefix) + std::string(vantrel::AppInfo::kApplicationId));
}

}  // namespace yolkrise
