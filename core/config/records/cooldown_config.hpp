#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The length of one cooldown (list `CooldownConfig`).
struct CooldownConfig {
  std::string CooldownDataKey;
  std::int64_t CooldownAmountInSeconds = 0;
};

template <class V>
void Fields(V& v, CooldownConfig& r) {
  v("CooldownDataKey", r.CooldownDataKey);
  v("CooldownAmountInSeconds", r.CooldownAmountInSeconds);
}

}  // namespace yolkrise
