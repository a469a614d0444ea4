/*
 * Forwards popup events to the shared log manager, looked up afresh on each call so that one made
 * while no manager exists is simply dropped.
 */
#include "events/popups/popup_analytics.hpp"

#include "engine/ui/popup.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "ui/popups/base_popup_controller.hpp"

namespace yolkrise {

void PopupAnalytics::DailyChallengePopupShow(const BasePopupController& popup) {
  // Only a Popup that exists and says it is not showing stops the report; a controller without a
  // Popup is reported at every call.
  if (const engine::ui::Popup* shown = popup.Popup(); shown && !shown->IsShowing()) return;
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleDailyChallengePopupShow();
}

void PopupAnalytics::DailyChallengePopupPlay() {
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleDailyChallengePopupPlay();
}

void PopupAnalytics::DailyChallengePopupClose() {
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleDailyChallengePopupClose();
}

// The action text, for instance kPlay or kClose, is handed on unchanged.
void PopupAnalytics::FreeGamePopupAction(std::string_view action) {
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleFreeGamePopupAction(action);
}

void PopupAnalytics::LoadInPopupAction(std::string_view action) {
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleLoadInPopupAction(action);
}

void PopupAnalytics::LoadInPopupClose() {
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleLoadInPopupClose();
}

}  // namespace yolkrise
