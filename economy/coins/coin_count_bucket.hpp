#pragma once

#include <cstdint>
#include <string_view>

namespace yolkrise {

/// The analytics' label of a coin balance; each range includes its top ("0-50" holds 50).
constexpr std::string_view CoinCountBucket(std::int32_t balance) {
  if (balance <= 50) return "0-50";
  if (balance <= 150) return "50-150";
  if (balance <= 500) return "150-500";
  if (balance <= 1500) return "500-1500";
  return "1500+";
}

}  // namespace yolkrise
