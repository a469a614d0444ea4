#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace yolkrise {

/// One local notification as it is scheduled; the fire time is UTC.
struct LocalNotificationAction {
  std::string Title;
  std::string Message;
  std::int32_t Id = 0;
  std::chrono::system_clock::time_point FireTime;
  bool Repeating = false;
  std::string Intent;
};

/// The device's local notifications. This platform has no notification handler: the
/// schedule is kept in the file "local_notifications.json" of the data folder, one entry per
/// id, so that what would fire can be seen. No notification ever opened the game here, so
/// the last intent is "NoIntent".
class LocalNotificationService {
 public:
  static constexpr const char* kScheduleFileName = "local_notifications.json";
  static constexpr const char* kNoIntent = "NoIntent";
  static constexpr const char* kDefaultMessageArgument = "lapseduser.mysteryskin";

  /// Schedules the notification, replacing one of the same id.
  static void SetNotification(const LocalNotificationAction& notification);
  static void CancelNotification(std::int32_t id);
  /// What the schedule file holds now, in the order it was scheduled.
  static std::vector<LocalNotificationAction> ScheduledNotifications();
  static std::string GetLastLocalNotificationIntent() { return kNoIntent; }
  static bool IsLastNotificationRepeat() { return false; }
  /// Reports a return-user skin to analytics with the intent of the configured lapsed-user
  /// notification of the longest delay the absence reached; nothing when none did.
  static void LogReturnUserSkinUnlock(const std::string& skinKey, std::int64_t secondsAway);
};

}  // namespace yolkrise
