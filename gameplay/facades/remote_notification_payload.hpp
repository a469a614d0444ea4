#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "gameplay/facades/notification_destination.hpp"

namespace yolkrise {

/// The content of a tapped remote notification, read from its data.
struct RemoteNotificationPayload {
  NotificationDestination OpenDestination = NotificationDestination::Unset;
  /// Coins the notification offers; 0 when absent or not a whole number (logged).
  std::int64_t CoinReward = 0;
  bool DidForcePlayLiveEvent = false;

  /// "OpenDestination" ("DailyChallenge", else none), "CoinReward" (a whole number),
  /// "DidForcePlayLiveEvent" (a number above 0).
  static RemoteNotificationPayload FromData(const std::map<std::string, std::string>& data);
};

}  // namespace yolkrise
