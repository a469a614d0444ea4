#pragma once

#include "core/runtime/event.hpp"
#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The leaderboard screen as the game flow drives it. The online layer derives its screen
/// from this and raises `BackButtonTapped` when the player leaves it.
class LeaderboardUIController : public BaseUIController {
 public:
  vantrel::runtime::Event<>& BackButtonTapped() { return m_backButtonTapped; }

 private:
  vantrel::runtime::Event<> m_backButtonTapped;
};

}  // namespace yolkrise
