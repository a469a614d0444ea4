#pragma once

#include "gameplay/screens/title_screen_view.hpp"

namespace yolkrise {

/// The title screen's part of the stand-in screens: whether its tap-to-start control is
/// offered. The game flow hides it while the mini-game's stacking exercise runs, so that the
/// exercise's own press does not start the run; the stand-in's title neither says "tap to
/// start" nor starts a game on a tap while it is hidden.
class StandInTitleUI final : public TitleScreenView {
  ENGINE_COMPONENT("StandInTitleUI")
 public:
  void ToggleTapToStartUI(bool shown) override { m_tapToStartShown = shown; }
  bool IsTapToStartShown() const { return m_tapToStartShown; }

 private:
  bool m_tapToStartShown = true;
};

}  // namespace yolkrise
