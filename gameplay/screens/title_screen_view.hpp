#pragma once

#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The title screen as the game flow drives it. The UI shell derives its title screen from
/// this; a screen that does not offer one of these does nothing for it.
class TitleScreenView : public BaseUIController {
 public:
  /// Whether the title screen takes touches.
  virtual void SetInteractable(bool /*interactable*/) {}
  /// Shows or hides the tap-to-start hint.
  virtual void ToggleTapToStartUI(bool /*shown*/) {}
  /// Counts the coin display up by the amount after the delay.
  virtual void AddCoinsWithAnimation(int /*amount*/, float /*delaySeconds*/) {}
  virtual void SetCoins(int /*coins*/) {}
  /// The house skin of the level has loaded; whether the level starts without a checkpoint.
  virtual void HandleHouseSkinLoadingFinished(bool /*startsWithoutCheckpoint*/) {}
  /// Refreshes the daily-challenge notification icon.
  virtual void SetupDailyChallengeNotificationIcon() {}
  /// Shows or hides the community button after the settings' community switch changed.
  virtual void HandleCommunityPageToggle() {}
};

}  // namespace yolkrise
