#pragma once

#include <cstdint>

namespace yolkrise {

struct RemoteNotificationPayload;

/// The game flow's handling of a tapped remote notification: its destination, its coins
/// (an amount from outside the game, so bounded) and its live-event offer.
class NotificationRewards final {
 public:
  NotificationRewards() = delete;

  static void HandleNotificationData(const RemoteNotificationPayload& payload);
  static std::int32_t NotificationCoinsGranted(std::int64_t amount);

 private:
  static void GrantNotificationCoins(std::int64_t amount);
  static void HandleNotificationLiveEvent(bool forcePlay);
};

}  // namespace yolkrise
