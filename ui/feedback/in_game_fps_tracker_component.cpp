/*
 * Feeds each frame's real time into the window and, while tracking, adds the rate of a closed
 * window to a sum that is averaged on request.
 */
#include "ui/feedback/in_game_fps_tracker_component.hpp"

#include "engine/loop/world.hpp"

namespace yolkrise {

namespace {
double RealTime() {
  const engine::World* world = engine::World::TryCurrent();
  return world ? world->GetTime().RealtimeSinceStartup() : 0.0;
}
}  // namespace

void InGameFPSTrackerComponent::Start() {
  FPSTrackerUtility::Register(this);
  m_window.Begin(RealTime());
}

void InGameFPSTrackerComponent::Update() {
  // Tick is evaluated first so the window keeps moving while tracking is off.
  if (!m_window.Tick(RealTime()) || !m_tracking) return;
  m_totalFpsCount += m_window.Rate();
  ++m_countingInstances;
}

void InGameFPSTrackerComponent::OnDestroy() { FPSTrackerUtility::Register(nullptr); }

void InGameFPSTrackerComponent::StartTracking() {
  m_tracking = true;
  m_totalFpsCount = 0;
  m_countingInstances = 0;
}

std::int64_t InGameFPSTrackerComponent::TrackedAverageFPS() const {
  // Whole-number division: rates 60, 58 and 58 give 176 / 3 = 58.
  return m_countingInstances == 0 ? 0 : m_totalFpsCount / m_countingInstances;
}

}  // namespace yolkrise
