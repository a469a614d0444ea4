#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the notifications know of the notification that last opened the app.
class ILastNotificationIntent {
 public:
  virtual ~ILastNotificationIntent() = default;
  /// The intent when it is one of the configured lapsed-user notifications, else "NoIntent".
  virtual std::string GetLastLocalNotificationIntent() const = 0;
  virtual bool IsLastNotificationRepeat() const = 0;
};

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
/// id, so that what would fire can be seen. No notification opens the game here, so the
/// last intent is "NoIntent" unless a notification handler registers what opened it.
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
  /// The notification handler registers what opened the app; null unregisters it.
  static void Register(const ILastNotificationIntent* intent) { s_intent = intent; }
  static std::string GetLastLocalNotificationIntent() {
    return s_intent ? s_intent->GetLastLocalNotificationIntent() : std::string(kNoIntent);
  }
  static bool IsLastNotificationRepeat() { return s_intent && s_intent->IsLastNotificationRepeat(); }
  /// Reports a return-user skin to analytics with the intent of the configured lapsed-user
  /// notification of the longest delay the absence reached; nothing when none did.
  static void LogReturnUserSkinUnlock(const std::string& skinKey, std::int64_t secondsAway);

 private:
  static inline vantrel::runtime::StaticSlot<const ILastNotificationIntent*> s_intent;
};

}  // namespace yolkrise
