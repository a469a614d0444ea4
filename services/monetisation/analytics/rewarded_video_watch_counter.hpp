#pragma once

#include <cstdint>
#include <string_view>

#include "engine/statics/static_reset.hpp"

namespace yolkrise {

/// The install's count of rewarded videos watched to their reward; the first and the
/// third are reported as milestones.
class RewardedVideoWatchCounter final {
 public:
  static constexpr std::string_view kCountKey = "YR.RV_COUNT_KEY";

  RewardedVideoWatchCounter() = delete;

  /// Read from the settings store on first use.
  static std::int32_t WatchCount();
  /// Counts one more video (saving the store); a milestone goes to the logger if one exists.
  static void HandleRVCompleted();
  static void Reset() { s_count = -1; }

 private:
  static inline std::int32_t s_count = -1;
  // The next test reads the count from its own save.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace yolkrise
