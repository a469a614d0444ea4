#pragma once

#include <cstddef>
#include <vector>

namespace vantrel::ads {

/// A provider's reload timer: a schedule of delays in whole seconds and the position in it.
/// It counts only once reloading is on; a success goes back to the first delay, a failure
/// one step on (staying at the last).
class AdReloadHandler {
 public:
  /// The schedule of the mediation's full-screen providers: at once, at once again after a
  /// failure, then 2, 8, 32 and 128 seconds for as long as the failures go on.
  static inline const std::vector<int> kMediationSchedule{0, 0, 2, 8, 32, 128};

  explicit AdReloadHandler(std::vector<int> delays = {0, 30});

  void UpdateWithDeltaTime(float deltaTime);
  /// False while not reloading; true once when forced; else whether the delay has passed.
  bool ShouldReloadAds();
  void OnAdRequestSuccess() { m_position = 0; }
  void OnAdRequestFailed();
  void ResetTimeElapsed() { m_elapsed = 0.0f; }
  /// Reloading, once on, stays on.
  void StartReloadingAds() { m_reloading = true; }
  bool IsReloading() const { return m_reloading; }
  void ForceReload() { m_force = true; }
  int CurrentDelay() const;
  std::size_t DelayIndex() const { return m_position; }
  float TimeElapsed() const { return m_elapsed; }

 private:
  std::vector<int> m_delays;
  std::size_t m_position = 0;
  float m_elapsed = 0.0f;
  bool m_reloading = false;
  bool m_force = false;
};

}  // namespace vantrel::ads
