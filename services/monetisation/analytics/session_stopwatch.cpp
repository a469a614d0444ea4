/*
 * Reads the current world's real-time clock and narrows it to float; without a current world it
 * answers 0.
 */
#include "services/monetisation/analytics/session_stopwatch.hpp"

#include "engine/loop/world.hpp"

namespace yolkrise {

float SessionStopwatch::Now() {
  const engine::World* world = engine::World::TryCurrent();
  return world ? static_cast<float>(world->GetTime().RealtimeSinceStartup()) : 0.0f;
}

}  // namespace yolkrise
