#pragma once

#include <string>

#include "economy/timed/local_notification_service.hpp"

namespace yolkrise {

/// A handler for a run without notifications that says what would have happened: each call
/// is logged under "EditorLocalNotificationHandler"; no notification opened the app.
class EditorLocalNotificationHandler final : public LocalNotificationHandler {
 public:
  void SetNotification(std::int32_t id, const std::string& title, const std::string& message,
                       std::chrono::system_clock::time_point fireTime, bool repeating, const std::string& intent) override;
  void CancelNotification(std::int32_t id) override;
  std::string GetLastNotificationIntent() override;
  bool IsLastNotificationRepeat() override;
};

/// A handler that does nothing: no intent, never a repeat.
class NullLocalNotificationHandler final : public LocalNotificationHandler {
 public:
  void SetNotification(std::int32_t, const std::string&, const std::string&, std::chrono::system_clock::time_point, bool,
                       const std::string&) override {}
  void CancelNotification(std::int32_t) override {}
  std::string GetLastNotificationIntent() override { return {}; }
  bool IsLastNotificationRepeat() override { return false; }
};

}  // namespace yolkrise
