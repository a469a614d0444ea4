#pragma once

#include <cstdint>

#include "gameplay/screens/base_ui_controller.hpp"

namespace engine {
class GameObject;
}

namespace yolkrise {

/// The heads-up display of a run as the game flow drives it. The UI shell derives its
/// gameplay screen from this; a screen that does not offer one of these does nothing for it.
class GameplayScreenView : public BaseUIController {
 public:
  /// Shows the current score, counting up to it when animated.
  virtual void SetScore(std::int32_t /*score*/, bool /*animate*/) {}
  /// The fever meter's count of perfect landings.
  virtual void SetHeadCount(std::int32_t /*count*/) {}
  virtual void ShowPerfectLandingUI() {}
  virtual void ShowConfetti(bool /*shown*/) {}
  /// The progress bar follows this object (its `ProgressBarUpdateHandler`'s `ObjectToTrack`)...
  virtual void SetProgressBarObjectToTrack(engine::GameObject* /*tracked*/) {}
  /// ...up to the level end.
  virtual void SetProgressBarEndPoint(engine::GameObject& /*levelEnd*/) {}
  /// The coin count, at once or after the screen's own delay.
  virtual void SetCoins(std::int32_t /*coins*/) {}
  virtual void TimedSetCoins(std::int32_t /*coins*/) {}
};

}  // namespace yolkrise
