#pragma once

#include <cstdint>
#include <span>

namespace vantrel::runtime {

class PowerOfTwoUtility final {
 public:
  PowerOfTwoUtility() = delete;

  /// True for 1, 2, 4, ... up to 2^30; false for 0 and negative values.
  static constexpr bool IsPowerOfTwo(std::int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
  /// True when every value is a power of two (and for none at all).
  static constexpr bool IsAllPowerOfTwo(std::span<const std::int32_t> values) {
    for (const std::int32_t v : values)
      if (!IsPowerOfTwo(v)) return false;
    return true;
  }
};

}  // namespace vantrel::runtime
