#include "ui/feedback/rotate_indefinitely_component.hpp"

#include <cmath>

#include "engine/loop/world.hpp"

namespace vantrel::runtime {

void RotateIndefinitelyComponent::Update() {
  engine::Transform& transform = GetGameObject().GetTransform();
  const double step = Direction.z * Speed * GetGameObject().GetWorld().GetTime().DeltaTime();
  // Kept within one turn so a long-running spin keeps its float precision.
  transform.SetLocalRotation(static_cast<float>(std::fmod(transform.LocalRotation() + step, 360.0)));
}

}  // namespace vantrel::runtime
