#pragma once

#include <cstdint>

#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The interior rooms screen as the game flow drives it. The interior derives its screen
/// from this; a screen that does not offer one of these does nothing for it.
class InteriorRoomsUIController : public BaseUIController {
 public:
  virtual void SetCoins(std::int32_t /*coins*/) {}
  virtual void UpdateRoomProgressSlider() {}
  /// Counts the coins up by the amount over the duration.
  virtual void AddCoinsWithAnimation(std::int32_t /*amount*/, float /*seconds*/, bool /*fromReward*/) {}
  /// Grants the screen's coins for an advert.
  virtual void RewardInteriorRVCoins() {}
};

}  // namespace yolkrise
