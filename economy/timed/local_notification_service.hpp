#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/records/lapsed_user_notification_config.hpp"
#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// What the notifications know of the notification that last opened the app (tests stand
/// in for the handler's answer with one).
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

/// The platform's side of the local notifications.
class LocalNotificationHandler {
 public:
  virtual ~LocalNotificationHandler() = default;
  virtual void SetNotification(std::int32_t id, const std::string& title, const std::string& message,
                               std::chrono::system_clock::time_point fireTime, bool repeating, const std::string& intent) = 0;
  virtual void CancelNotification(std::int32_t id) = 0;
  /// The intent data of the notification whose tap opened the app; empty when none.
  virtual std::string GetLastNotificationIntent() = 0;
  /// True from the second question on about the same tapped notification.
  virtual bool IsLastNotificationRepeat() = 0;
};

/// The device's local notifications, over one platform handler made on first use (the
/// phone's, `AndroidLocalNotificationHandler`, whose package stand-in keeps the schedule in
/// "local_notifications.json" of the data folder), and which lapsed-user notification opened
/// the app.
class LocalNotificationService {
 public:
  static constexpr const char* kNoIntent = "NoIntent";
  static constexpr const char* kDefaultMessageArgument = "lapseduser.mysteryskin";
  static constexpr const char* kIntentSuffix = "_Notification";

  static LocalNotificationHandler& Handler();
  /// Replaces the handler (tests); null goes back to the phone's, made at the next use.
  static void SetHandler(std::shared_ptr<LocalNotificationHandler> handler) { s_handler = std::move(handler); }

  /// Schedules the notification, replacing one of the same id.
  static void SetNotification(const LocalNotificationAction& notification);
  static void CancelNotification(std::int32_t id);
  /// What the platform holds now, in the order first scheduled.
  static std::vector<LocalNotificationAction> ScheduledNotifications();

  /// The configuration's `LapsedUserNotifications` fit to schedule: an entry whose `Hours` is
  /// below 1 is left out, and of entries sharing an `Id` the later one is kept (both logged).
  static std::vector<LapsedUserNotificationConfig> LapsedUserNotifications();

  /// A stand-in answer for what opened the app (tests); null unregisters it.
  static void Register(const ILastNotificationIntent* intent) { s_intent = intent; }
  /// The handler's last intent when a configured lapsed-user notification carries it (an
  /// empty one never matches), else "NoIntent".
  static std::string GetLastLocalNotificationIntent();
  static bool IsLastNotificationRepeat();
  /// Reports a return-user skin to analytics with the intent of the configured lapsed-user
  /// notification of the longest delay the absence reached (the earlier of equals); nothing
  /// when none did. Opened normally, the intent is reported without "_Notification".
  static void LogReturnUserSkinUnlock(const std::string& skinKey, std::int64_t secondsAway);

 private:
  static inline engine::StaticSlot<const ILastNotificationIntent*> s_intent;
  static inline engine::StaticSlot<std::shared_ptr<LocalNotificationHandler>> s_handler;
};

}  // namespace yolkrise
