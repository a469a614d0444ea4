#include "events/popups/popup_analytics.hpp"

#include "services/monetisation/analytics/log_manager_component.hpp"

namespace yolkrise {

void PopupAnalytics::DailyChallengePopupShow() {
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleDailyChallengePopupShow();
}

void PopupAnalytics::DailyChallengePopupPlay() {
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleDailyChallengePopupPlay();
}

void PopupAnalytics::DailyChallengePopupClose() {
  if (LogManagerComponent* log = LogManagerComponent::SharedInstance()) log->HandleDailyChallengePopupClose();
}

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
