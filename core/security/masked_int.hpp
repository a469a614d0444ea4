#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/security/security_helper.hpp"

namespace yolkrise {

/// A 32-bit count kept in memory as count × the run's multiplier. The product is held in 64
/// bits, so no count and no multiplier can overflow it, and reading divides by the current
/// multiplier (never 0) and clamps the quotient to the 32-bit range.
class MaskedInt {
 public:
  MaskedInt() = default;
  explicit MaskedInt(std::int32_t plain) { Set(plain); }

  void Set(std::int32_t plain) { m_masked = static_cast<std::int64_t>(plain) * SecurityHelper::RandomMultiplier(); }
  std::int32_t Get() const {
    const std::int64_t plain = m_masked / SecurityHelper::RandomMultiplier();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(plain, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  }
  /// What memory holds.
  std::int64_t Masked() const { return m_masked; }

 private:
  std::int64_t m_masked = 0;
};

}  // namespace yolkrise
