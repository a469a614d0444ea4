#pragma once

#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/game_state/ui_type.hpp"

namespace engine {
class TextRenderer;
}

namespace yolkrise {

/// The least screens a person can play with, until the UI shell's screen controllers exist:
/// one line of plain text for the screen the scene switched to (the title's "tap to start",
/// the score while playing, "tap to restart" on the game over, the next-level offer on a
/// win), and a tap that goes to the game flow's control of that screen. It follows the
/// scene's own screen switcher and switches nothing itself.
class StandInGameUI final : public engine::Component {
  ENGINE_COMPONENT("StandInGameUI")
 public:
  static constexpr const char* kTitleText = "tap to start";
  static constexpr const char* kGameOverText = "tap to restart";
  static constexpr const char* kLevelEndText = "level complete \xE2\x80\x94 tap for the next level";

  /// The screen shown now: the scene's current one; the title before the first switch.
  UIType Shown() const;
  /// What the screen says now.
  std::string Text() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  /// A touch began or Space went down this frame.
  bool WasTapped() const;
  void HandleTap(UIType shown);

  engine::Ref<engine::TextRenderer> m_text;
  /// The screen a tap was last handed on from: one control press per screen shown.
  UIType m_tappedOn = UIType::Unset;
};

}  // namespace yolkrise
