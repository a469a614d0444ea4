#pragma once

#include "engine/math/vec.hpp"

namespace engine {

/// A touch's phase in the current frame. A touch is listed from the frame it begins in up to
/// and including the frame it ends or is cancelled in.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  /// Small and stable while the finger is down; freed when it lifts and then reused.
  int fingerId = 0;
  /// Screen pixels from the bottom-left corner.
  Vec2 position{};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
