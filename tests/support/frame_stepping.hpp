#pragma once

#include <functional>

#include "engine/math/vec.hpp"

namespace engine {
class World;
}

namespace yolkrise {
class PlayerController;
}

namespace yolkrise::testing {

/// Frames at 60 a second on the virtual clock, for the test worlds that run the game: each
/// names its world and may do something of its own before every frame.
class FrameStepping {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  virtual ~FrameStepping() = default;

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Steps until the predicate holds or `seconds` have passed; whether it held.
  bool StepUntil(const std::function<bool()>& predicate, double seconds);

  /// The game flow's bird, and where it is.
  PlayerController& Player() const;
  engine::Vec2 BirdPosition() const;

 protected:
  virtual engine::World& SteppedWorld() = 0;
  /// Runs before each frame.
  virtual void BeforeFrame() {}
};

}  // namespace yolkrise::testing
