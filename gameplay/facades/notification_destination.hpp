#pragma once

#include <cstdint>

namespace yolkrise {

/// Where an opened remote notification leads (the notification payload's destination).
enum class NotificationDestination : std::int32_t {
  DailyChallenge = 0,
  Unset = 1,
};

}  // namespace yolkrise
