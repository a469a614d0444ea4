#pragma once

#include <cmath>
#include <cstdint>

namespace yolkrise {

/// The analytics' counters that outlive a run, saved under "ANALYTICS_PERSISTENCE_FILE".
struct AnalyticsPersistenceFile {
  /// The app went to the background or quit and has not come back since.
  bool IsForceQuitFlagged = false;
  /// The first launch was reported (or the install predates that report).
  bool IsFirstLaunchFlagged = false;
  /// Session length in minutes at the last pause or quit.
  float ForceQuitSessionTime = 0.0f;
  std::int32_t GameCount = 0;
  std::int32_t SessionCount = 0;

  /// Counts and times are never negative, nor the time infinite.
  bool IsPlausible() const {
    return GameCount >= 0 && SessionCount >= 0 && std::isfinite(ForceQuitSessionTime) && ForceQuitSessionTime >= 0.0f;
  }
};

template <class V>
void Fields(V& v, AnalyticsPersistenceFile& r) {
  v("IsForceQuitFlagged", r.IsForceQuitFlagged);
  v("IsFirstLaunchFlagged", r.IsFirstLaunchFlagged);
  v("ForceQuitSessionTime", r.ForceQuitSessionTime);
  v("GameCount", r.GameCount);
  v("SessionCount", r.SessionCount);
}

}  // namespace yolkrise
