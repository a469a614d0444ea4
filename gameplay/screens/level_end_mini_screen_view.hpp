#pragma once

#include <cstdint>

#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The mini-game's level-end screen as the game flow drives it. The UI shell derives its
/// screen from this; a screen that does not offer one of these does nothing for it.
class LevelEndMiniScreenView : public BaseUIController {
 public:
  /// Counts the coin text up by `amount` to `coinCount` over the time given.
  virtual void AnimateCoinsTextUpdate(std::int32_t /*coinCount*/, std::int32_t /*amount*/, float /*delaySeconds*/) {}
};

}  // namespace yolkrise
