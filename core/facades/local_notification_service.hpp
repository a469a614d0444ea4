#pragma once

#include <string>

namespace vantrel::online {

/// What the notifications know of the notification that last opened the app.
class ILastNotificationIntent {
 public:
  virtual ~ILastNotificationIntent() = default;
  /// The intent when it is one of the configured lapsed-user notifications, else "NoIntent".
  virtual std::string GetLastLocalNotificationIntent() const = 0;
  virtual bool IsLastNotificationRepeat() const = 0;
};

/// The local-notification facade as far as the analytics read it; "NoIntent" and no repeat
/// while no notification manager is registered.
class LocalNotificationService {
 public:
  static constexpr const char* kNoIntent = "NoIntent";

  /// The notifications register their manager; null unregisters it.
  static void Register(const ILastNotificationIntent* intent) { s_intent = intent; }
  static std::string GetLastLocalNotificationIntent() {
    return s_intent ? s_intent->GetLastLocalNotificationIntent() : std::string(kNoIntent);
  }
  static bool IsLastNotificationRepeat() { return s_intent && s_intent->IsLastNotificationRepeat(); }

 private:
  static inline const ILastNotificationIntent* s_intent = nullptr;
};

}  // namespace vantrel::online
