#pragma once

#include <cstdint>

#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The game-over screen as the game flow drives it. The UI shell derives its screen from
/// this; a screen that does not offer one of these does nothing for it.
class GameOverScreenView : public BaseUIController {
 public:
  /// The score of the run that ended.
  virtual void SetCurrentScore(std::int32_t /*score*/) {}
  /// Whether that score beat the high score (the share offer shows then).
  virtual void SetHasNewHighScore(bool /*hasNewHighScore*/) {}
};

}  // namespace yolkrise
