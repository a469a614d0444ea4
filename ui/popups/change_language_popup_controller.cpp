/*
 * Connects each language button to its code and keeps the mark on the current language. A press
 * runs through the localiser, the observers, the mark and the closing of the popup, in that order.
 * The mark is always worked out from the localiser's own current language, not from the code that
 * was pressed.
 */
#include "ui/popups/change_language_popup_controller.hpp"

#include "core/facades/popup_service.hpp"
#include "engine/text/ascii_case.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/popups/language_changed_message.hpp"

namespace yolkrise {

void ChangeLanguagePopupController::Awake() {
  BasePopupController::Awake();
  // The code is copied into the handler, since the handler outlives this loop and must not depend
  // on the list entry.
  for (const LanguageButtonObject& entry : m_languageButtons)
    if (auto* button = entry.Button.Get())
      button->OnClick().AddListener([this, code = entry.LanguageCode] { OnLanguageButtonPressed(code); });
  if (auto* button = m_closeButton.Get()) button->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void ChangeLanguagePopupController::Start() {
  GameFlowManager::HandleAddingLanguages();
  HighlightCurrentLanguage();
}

void ChangeLanguagePopupController::OnLanguageButtonPressed(const std::string& code) {
  Localiser::SetCurrentLanguage(code);
  // Posted after the switch, so observers that ask the localiser get the language now in force.
  LanguageChangedMessage::NotifyObservers();
  HighlightCurrentLanguage();
  OnCloseButtonPressed();
}

void ChangeLanguagePopupController::OnCloseButtonPressed() { PopupService::HidePopupWithName(kPopupName, false); }

void ChangeLanguagePopupController::HighlightCurrentLanguage() {
  // All marks are cleared first, so no old one remains; if no code matches, none is marked.
  for (const LanguageButtonObject& entry : m_languageButtons)
    if (auto* image = entry.BackgroundImage.Get()) image->SetEnabled(false);
  const std::string current = Localiser::CurrentLanguage();
  for (const LanguageButtonObject& entry : m_languageButtons) {
    if (!engine::text::EqualsIgnoringAsciiCase(entry.LanguageCode, current)) continue;
    if (auto* image = entry.BackgroundImage.Get()) image->SetEnabled(true);
    return;
  }
}

}  // namespace yolkrise
