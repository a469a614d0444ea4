#pragma once

#include <cstdint>

#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The mini-game's level-end screen as the game flow drives it. The UI shell derives its
/// screen from this; a screen that does not offer one of these does nothing for it.
class LevelEndMiniScreenView : public BaseUIController {
 public:
  /// Counts the coin text from one count to the other after the delay.
  virtual void AnimateCoinsTextUpdate(std::int32_t /*from*/, std::int32_t /*to*/, float /*delaySeconds*/) {}
};

}  // namespace yolkrise
