#pragma once

#include <functional>
#include <string_view>

#include "gameplay/game_state/game_state.hpp"

namespace yolkrise {

/// The advert offers of the game-over and level-end screens, shared by the death and the
/// level-end parts of the game flow.
class RewardedOffer final {
 public:
  RewardedOffer() = delete;

  /// A rewarded video when one is ready, else an interstitial in its place.
  static void Show(std::string_view placement, std::function<void()> reward, std::function<void()> failure,
                   std::string_view extra = {});
  /// Whether an advert's reward may still act: it may arrive frames later, when the game has
  /// moved on. A late reward is logged and its action dropped.
  static bool CanApply(GameState expected, std::string_view reward);
  /// The remove-ads purchase (or the development editor) gives the offers without adverts.
  static bool WaivesAdverts();
};

}  // namespace yolkrise
