#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/transform.hpp"

namespace yolkrise {

/// Moves a transform to a local position after a delay, on the surviving game context so
/// the move outlives the caller. A transform whose object is gone by then is left alone.
class DelayedRepositionUtility {
 public:
  /// Nothing happens without a game context to run the wait.
  static void DelayedReposition(engine::Transform& transform, engine::Vec3 localPosition, float delaySeconds);
};

}  // namespace yolkrise
