#pragma once

#include "gameplay/game_state/ui_type.hpp"

namespace yolkrise {

class BaseUIController;

/// The loaded scene's screen switcher, registered together with the scene.
class IGameUI {
 public:
  virtual ~IGameUI() = default;
  /// Switches the screen of the type on; answers its controller (none when the scene has no
  /// screen of that type).
  virtual BaseUIController* ShowUI(UIType type) = 0;
  virtual void HideUI(UIType type) = 0;
  /// Hides the first screen and shows the second; false, changing nothing, when the scene
  /// has no screen of the second type (the player stays on the first).
  virtual bool SwapUI(UIType from, UIType to) = 0;
};

}  // namespace yolkrise
