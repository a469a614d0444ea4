#pragma once

#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/flow/i_game_ui.hpp"

namespace engine {
class TextRenderer;
}

namespace yolkrise {

/// The least set of screens a person can play with, until the UI shell's screen controllers
/// exist: one line of plain text for the shown screen (the title's "tap to start", the score
/// while playing, "tap to restart" on the game over, the next-level offer on a win), and a
/// tap that goes to the game flow's control of that screen. It registers itself as the game
/// flow's screen switcher when it is created; it is the last object of its scene, so that it
/// takes the place of any switcher made before it.
class StandInGameUI final : public engine::Component, public IGameUI {
  ENGINE_COMPONENT("StandInGameUI")
 public:
  static constexpr const char* kTitleText = "tap to start";
  static constexpr const char* kGameOverText = "tap to restart";
  static constexpr const char* kLevelEndText = "level complete \xE2\x80\x94 tap for the next level";

  /// The stand-in has no screen controllers to hand out.
  BaseUIController* ShowUI(UIType type) override {
    m_shown = type;
    return nullptr;
  }
  void HideUI(UIType type) override;
  void SwapUI(UIType from, UIType to) override;

  UIType Shown() const { return m_shown; }
  /// What the screen says now.
  std::string Text() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  /// A touch began or Space went down this frame.
  bool WasTapped() const;
  void HandleTap();

  UIType m_shown = UIType::Title;
  engine::Ref<engine::TextRenderer> m_text;
};

}  // namespace yolkrise
