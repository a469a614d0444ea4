/*
 * Turns seconds into whole frames of the virtual clock and steps the world that the derived class
 * names, one frame at a time.
 */
#include "tests/support/frame_stepping.hpp"

#include "engine/loop/world.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/player/player_controller.hpp"

namespace yolkrise::testing {

namespace {
// The added half rounds to the nearest frame: 0.1 seconds gives 6, and 0.005 seconds gives 0.
int FramesIn(double seconds) { return static_cast<int>(seconds / FrameStepping::kFrame + 0.5); }
}  // namespace

void FrameStepping::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    BeforeFrame();
    SteppedWorld().Step(kFrame);
  }
}

void FrameStepping::StepSeconds(double seconds) { Step(FramesIn(seconds)); }

bool FrameStepping::StepUntil(const std::function<bool()>& predicate, double seconds) {
  for (int i = 0, n = FramesIn(seconds); i < n; ++i) {
    if (predicate()) return true;
    Step();
  }
  // Checked once more after the last frame, and once even when `seconds` rounds to no frames.
  return predicate();
}

PlayerController& FrameStepping::Player() const { return *GameFlowManager::Player(); }

engine::Vec2 FrameStepping::BirdPosition() const { return Player().GetTransform().Position().XY(); }

}  // namespace yolkrise::testing
