#include "services/online/credits/redeem_credits_popup_manager.hpp"

#include <utility>

#include "ui/localisation/localiser.hpp"

namespace vantrel::redeem_credits {

void RedeemCreditsPopupManager::SetupAlertView(const std::string& message) {
  m_alert = engine::NativeDialog::Dialog{yolkrise::Localiser::Localise(RCPopupTitleKey), message, {}, {}};
}

void RedeemCreditsPopupManager::AddAction(const std::string& title, std::function<void()> action) {
  if (!m_alert) return;
  // The back key answers as the button does: the alert has only the one.
  if (!m_alert->OnCancel) m_alert->OnCancel = action;
  m_alert->Buttons.push_back({title, std::move(action)});
}

void RedeemCreditsPopupManager::Show() {
  if (!m_alert) return;
  engine::NativeDialog::Show(std::move(*m_alert));
  m_alert.reset();
}

}  // namespace vantrel::redeem_credits
