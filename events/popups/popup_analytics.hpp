#pragma once

#include <string_view>

namespace yolkrise {

class BasePopupController;

/// What the event and challenge popups tell the analytics, through the game's logger (nothing
/// is sent without one). The live-event popups report as the daily-challenge popup does.
class PopupAnalytics {
 public:
  static constexpr std::string_view kPlay = "button_play";
  static constexpr std::string_view kClose = "button_close";

  /// Reported once a show: a popup is enabled once as it is made (hidden) and again as it
  /// shows, and only the second counts.
  static void DailyChallengePopupShow(const BasePopupController& popup);
  static void DailyChallengePopupPlay();
  static void DailyChallengePopupClose();
  static void FreeGamePopupAction(std::string_view action);
  static void LoadInPopupAction(std::string_view action);
  static void LoadInPopupClose();
};

}  // namespace yolkrise
