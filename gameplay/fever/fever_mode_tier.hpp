#pragma once

#include <cstdint>

namespace yolkrise {

/// The fever settings: how many meter increments start fever mode and how long it lasts.
class FeverModeTier {
 public:
  FeverModeTier(std::int32_t triggerCount, float duration) : FeverModeTriggerCount(triggerCount), FeverModeDuration(duration) {}

  std::int32_t FeverModeTriggerCount;
  float FeverModeDuration;
};

}  // namespace yolkrise
