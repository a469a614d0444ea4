#pragma once

#include <cstdint>

#include "core/facades/fps_tracker_utility.hpp"
#include "engine/object/component.hpp"
#include "ui/feedback/frame_rate_window.hpp"

namespace yolkrise {

/// Measures the frame rate twice a second and, while tracking, sums the rates for the
/// analytics' average of a run. It registers with the frame-rate facade on its first frame.
/// The sums survive `StopTracking`; only `StartTracking` clears them.
class InGameFPSTrackerComponent final : public engine::Component, public IFpsTracker {
  ENGINE_COMPONENT("InGameFPSTrackerComponent")
 public:
  void StartTracking() override;
  void StopTracking() override { m_tracking = false; }
  void ContinueTracking() override { m_tracking = true; }
  /// The sum over the counted windows divided by their number; 0 before any was counted.
  std::int64_t TrackedAverageFPS() const override;
  bool IsTrackingFPS() const override { return m_tracking; }
  int CurrentFps() const { return m_window.Rate(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  FrameRateWindow m_window;
  std::int64_t m_totalFpsCount = 0;
  int m_countingInstances = 0;
  bool m_tracking = false;
};

}  // namespace yolkrise
