/*
 * Answers the handler interface by logging alone: nothing is scheduled or kept, so cancelling an
 * id that was never set is harmless.
 */
#include "economy/timed/quiet_local_notification_handlers.hpp"

#include "core/logging/log_utility.hpp"

namespace yolkrise {

namespace {
constexpr const char* kEditorTag = "EditorLocalNotificationHandler";
}  // namespace

void EditorLocalNotificationHandler::SetNotification(std::int32_t id, const std::string&, const std::string&,
                                                     std::chrono::system_clock::time_point, bool, const std::string&) {
  vantrel::runtime::LogUtility::Verbose("{0}: Set Notification {1}", kEditorTag, id);
}

void EditorLocalNotificationHandler::CancelNotification(std::int32_t id) {
  vantrel::runtime::LogUtility::Verbose("{0}: Cancel Notification {1}", kEditorTag, id);
}

std::string EditorLocalNotificationHandler::GetLastNotificationIntent() {
  vantrel::runtime::LogUtility::Verbose("{0}: No Last Notification Intent", kEditorTag);
  // Returns the "NoIntent" text rather than an empty string; `GetLastLocalNotificationIntent`
  // reports "NoIntent" for it whether or not an entry matches.
  return LocalNotificationService::kNoIntent;
}

bool EditorLocalNotificationHandler::IsLastNotificationRepeat() {
  vantrel::runtime::LogUtility::Verbose("{0}: No Last Notification Intent to check", kEditorTag);
  // Stays false however often it is asked, as there is no tapped notification to count questions
  // about.
  return false;
}

}  // namespace yolkrise
