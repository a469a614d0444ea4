#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"

namespace vantrel::runtime {

/// Spins its object by `Speed` degrees a second of game time about `Direction`. Objects turn
/// only about the screen's axis, so the direction's z part alone counts: the default
/// (0, 0, -1) turns clockwise, and a direction in the screen's plane does not turn at all.
class RotateIndefinitelyComponent final : public VantrelBehaviour {
  ENGINE_COMPONENT("RotateIndefinitelyComponent")
 public:
  float Speed = 500.0f;
  engine::Vec3 Direction{0.0f, 0.0f, -1.0f};

  template <class V>
  friend void Fields(V& v, RotateIndefinitelyComponent& c) {
    v("Speed", c.Speed);
    v("Direction", c.Direction);
  }

 protected:
  void Update() override;
};

}  // namespace vantrel::runtime
