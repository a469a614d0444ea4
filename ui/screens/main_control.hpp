#pragma once

namespace engine {
class GameObject;
}

namespace yolkrise {

/// A screen's control that takes the player on (the title's start, the game over's restart,
/// the level end's next level): what a person taps to go on, and what the autoplay bot taps.
class IMainControlScreen {
 public:
  virtual ~IMainControlScreen() = default;
  /// The control while it is shown and takes taps; none otherwise.
  virtual engine::GameObject* MainControl() const = 0;
  /// The control that watches a rewarded video for the screen's reward (the revive, the
  /// level end's coin bonus, a limited skin) while it is shown and takes taps; none otherwise.
  virtual engine::GameObject* RewardedOfferControl() const { return nullptr; }
};

/// The main control when it stands on the screen and takes taps; none otherwise.
engine::GameObject* ShownControl(engine::GameObject* control);

/// The main control of the screen the loaded scene shows (its title before its first switch);
/// none between scenes, during play and while the control does not take taps.
engine::GameObject* ShownMainControl();
/// The rewarded-video offer of that screen, the same way; none when it makes none.
engine::GameObject* ShownRewardedOfferControl();

}  // namespace yolkrise
