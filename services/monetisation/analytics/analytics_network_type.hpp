#pragma once

#include <cstdint>

namespace vantrel::analytics {

/// The analytics networks as bit flags; every fan-out takes a mask of them. Each network has
/// exactly one bit; the named unions are the sets the game uses most.
enum class AnalyticsNetworkType : std::int32_t {
  VrSessionLog = 1,
  Localytics = 2,
  Tenjin = 4,
  Firebase = 8,
  Facebook = 16,
  NoTenjinAndFacebook = 11,
  NoLocalyticsAndTenjin = 25,
  NoTenjin = 27,
  NoVrLogs = 30,
  All = 31,
};

constexpr AnalyticsNetworkType operator|(AnalyticsNetworkType a, AnalyticsNetworkType b) {
  return static_cast<AnalyticsNetworkType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Whether the two sets share a network.
constexpr bool Overlaps(AnalyticsNetworkType a, AnalyticsNetworkType b) {
  return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

}  // namespace vantrel::analytics
