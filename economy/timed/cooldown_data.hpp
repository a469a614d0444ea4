#pragma once

#include <cstdint>

namespace yolkrise {

/// What a cooldown keeps between runs.
struct CooldownData {
  /// Epoch seconds of the cooldown's clock up to which the remaining time was counted.
  std::int64_t LastUpdateInEpochSeconds = 0;
  /// The configured length, copied from the configuration.
  std::int64_t CooldownAmountInSeconds = 0;
  std::int64_t TimeInSecondsRemaining = 0;

  /// Stored records never hold negative values: the remaining time is written by the
  /// countdown's ticks (never below 0) and by a stop (0).
  bool IsPlausible() const {
    return LastUpdateInEpochSeconds >= 0 && CooldownAmountInSeconds >= 0 && TimeInSecondsRemaining >= 0;
  }
};

template <class V>
void Fields(V& v, CooldownData& r) {
  v("LastUpdateInEpochSeconds", r.LastUpdateInEpochSeconds);
  v("CooldownAmountInSeconds", r.CooldownAmountInSeconds);
  v("TimeInSecondsRemaining", r.TimeInSecondsRemaining);
}

}  // namespace yolkrise
