#include "ui/popups/name_change_popup_controller.hpp"

#include "core/facades/forbidden_words_utility.hpp"
#include "core/facades/log_manager.hpp"
#include "engine/text/unicode_categories.hpp"
#include "engine/text/utf8.hpp"
#include "ui/popups/name_change_popup_utility.hpp"

namespace yolkrise {

void NameChangePopupController::Awake() {
  BasePopupController::Awake();
  if (auto* field = m_nameInputField.Get()) {
    field->OnValueChanged().AddListener([this](const std::string& text) { OnValueChanged(text); });
    field->OnEndEdit().AddListener([this](const std::string& text) { CheckForForbiddenWord(text); });
  }
  if (auto* button = m_confirmButton.Get()) button->OnClick().AddListener([this] { OnConfirmButtonPressed(); });
  if (auto* button = m_cancelButton.Get()) button->OnClick().AddListener([this] { OnCancelButtonPressed(); });
}

std::string NameChangePopupController::NameText() const {
  const engine::ui::InputField* field = m_nameInputField.Get();
  return field ? field->GetText() : std::string();
}

void NameChangePopupController::SetNameText(std::string_view text) {
  engine::ui::InputField* field = m_nameInputField.Get();
  if (field && field->GetText() != text) field->SetText(text);
}

void NameChangePopupController::OnInputFieldTapped() { SetNameText(""); }

void NameChangePopupController::OnInputSelected(const std::string& text) {
  // The engine's field opens the system's text input (the on-screen keyboard on a phone)
  // when it takes the focus; it keeps its own character limit.
  SetNameText(text);
  if (auto* field = m_nameInputField.Get()) field->Focus();
}

void NameChangePopupController::OnValueChanged(const std::string& text) {
  SetNameText(engine::text::WithoutControlsAndSymbols(text));
}

bool NameChangePopupController::IsUnacceptable(std::string_view name) {
  return name.empty() || ForbiddenWordsUtility::HasForbiddenWords(name, ForbiddenWordsMode::Strict);
}

void NameChangePopupController::CheckForForbiddenWord(const std::string& text) {
  if (ForbiddenWordsUtility::HasForbiddenWords(text, ForbiddenWordsMode::Strict) || NameText().empty())
    SetNameText(kDefaultName);
}

void NameChangePopupController::OnConfirmButtonPressed() {
  std::string name = NameText();
  if (engine::text::CodePointCount(name) > kMaxNameLength) return;
  // Checked here too: a confirm may come before editing ended, and the name goes to the
  // leaderboards that other players see.
  if (IsUnacceptable(name)) {
    name = kDefaultName;
    SetNameText(name);
  }
  LogManager::HandleNameChangePopupConfirm();
  m_confirmButtonPressed.Raise(name);
}

void NameChangePopupController::OnCancelButtonPressed() {
  LogManager::HandleNameChangePopupCancel();
  SetNameText(NameChangePopupUtility::GetPlayerName().value_or(""));
  // Shown without the name manager listening, cancelling still closes it.
  if (!m_closeButtonPressed.HasSubscribers()) return HidePopup();
  m_closeButtonPressed.Raise();
}

}  // namespace yolkrise
