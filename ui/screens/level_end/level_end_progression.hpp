#pragma once

#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "ui/screens/level_progression/level_progression_ui_controller.hpp"

namespace yolkrise {

/// What both level-end screens do with their level progression display and their advert.
class LevelEndProgression {
 public:
  static constexpr float kPopInDelay = 0.1f;
  static constexpr float kPopInStartScale = 0.05f;
  static constexpr float kPopInDuration = 0.4f;

  /// A rewarded video is offered: never to a remove-ads buyer who switched rewarded adverts
  /// off, otherwise while one is available.
  static bool IsRewardedVideoOffered();

  /// Switches the display on, shrunk for its pop-in, and lays out the row after the win.
  static void Prepare(LevelProgressionUIController& display);
  static void Hide(LevelProgressionUIController* display);
  /// The pop-in: a short wait, the display growing to full size, then its segment's step.
  static engine::Routine PopIn(engine::Ref<LevelProgressionUIController> display);
  /// Ends the pop-in at full size.
  static void Stop(LevelProgressionUIController* display);
};

}  // namespace yolkrise
