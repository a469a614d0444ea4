/*
 * Reads the frame time from the current world on each call and narrows it to float.
 */
#include "core/utility/delta_time_provider.hpp"

#include "engine/loop/world.hpp"

namespace vantrel::runtime {

float DeltaTimeProvider::DeltaTime() {
  const engine::World* world = engine::World::TryCurrent();
  return world ? static_cast<float>(world->GetTime().DeltaTime()) : 0.0f;
}

}  // namespace vantrel::runtime
