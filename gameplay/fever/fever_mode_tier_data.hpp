#pragma once

#include <cstdint>

namespace yolkrise {

/// One fever tier: its number counted from 1 and its score multiplier. (0, 0) is no tier.
struct FeverModeTierData {
  std::int32_t FeverModeTier = 0;
  std::int32_t FeverModeScoreMultiplier = 0;

  bool operator==(const FeverModeTierData&) const = default;
};

}  // namespace yolkrise
