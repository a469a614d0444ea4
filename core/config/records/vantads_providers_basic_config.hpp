#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The basic half of one advert provider (list `VantAdsProviderBasic`).
struct VantadsProvidersBasicConfig {
  std::string identifier;
  std::int32_t priority = 0;
  bool isEnabled = false;
  std::int32_t dailyViewLimit = 0;
  double eventValue = 0.0;
};

template <class V>
void Fields(V& v, VantadsProvidersBasicConfig& r) {
  v("identifier", r.identifier);
  v("priority", r.priority);
  v("isEnabled", r.isEnabled);
  v("dailyViewLimit", r.dailyViewLimit);
  v("eventValue", r.eventValue);
}

}  // namespace yolkrise
