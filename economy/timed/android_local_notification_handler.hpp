#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "economy/timed/local_notification_service.hpp"
#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// The phone's local notifications through the platform's notification package: one channel,
/// registered when the handler is made; each notification with the small icon "notif_icon",
/// the big-text style, cancelled when tapped. A notification still pending is updated in
/// place; one already shown is cancelled and sent anew.
class AndroidLocalNotificationHandler final : public LocalNotificationHandler {
 public:
  static constexpr const char* kChannelId = "yolky_channel";
  static constexpr const char* kChannelName = "YolkriseChannel";
  static constexpr const char* kChannelDescription = "Yolkrise Android Notification Channel";
  static constexpr int kChannelImportance = 3;
  static constexpr const char* kSmallIcon = "notif_icon";

  AndroidLocalNotificationHandler();

  /// Repeating asked for, it repeats at the delay until its fire time (whole seconds, rounded
  /// up): 24 hours ahead, every 24 hours. A fire time now or past has no such delay: it fires
  /// once, logged.
  void SetNotification(std::int32_t id, const std::string& title, const std::string& message,
                       std::chrono::system_clock::time_point fireTime, bool repeating, const std::string& intent) override;
  void CancelNotification(std::int32_t id) override;
  std::string GetLastNotificationIntent() override;
  bool IsLastNotificationRepeat() override;

 private:
  // The fire time of the tapped notification last asked about, for the whole process.
  static inline engine::StaticSlot<std::int64_t> s_lastFireTime{std::numeric_limits<std::int64_t>::min()};
};

}  // namespace yolkrise
