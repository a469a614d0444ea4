#pragma once

#include "engine/animation/animator.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

/// A ghost: the copy of the bird's skin left where it died, and that copy's animator.
struct PlayerGhostInstance {
  engine::Ref<engine::GameObject> Object;
  engine::Ref<engine::Animator> AnimationController;
};

}  // namespace yolkrise
