/*
 * Turns notification requests into records for the platform's package and reads back the
 * notification that was tapped. The constructor registers the channel that later updates and sends
 * name. `SetNotification` fills a record, then updates, replaces or sends according to the status
 * the package reports for the id. The two queries log and give an empty or false answer when
 * nothing was tapped or a standard exception is thrown.
 */
#include "economy/timed/android_local_notification_handler.hpp"

#include <exception>

#include "core/logging/log_utility.hpp"
#include "engine/notifications/local_notification_package.hpp"
#include "engine/time/wall_clock.hpp"

namespace yolkrise {

namespace {

using engine::notifications::LocalNotificationPackage;
using engine::notifications::NotificationStatus;
using vantrel::runtime::LogUtility;

// Rounds towards the past, also before 1970: 10.9 s gives 10 and -0.5 s gives -1, where a plain
// cast would give 0.
std::int64_t UnixSeconds(std::chrono::system_clock::time_point at) {
  return std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count();
}

}  // namespace

AndroidLocalNotificationHandler::AndroidLocalNotificationHandler() {
  LocalNotificationPackage::RegisterChannel({kChannelId, kChannelName, kChannelDescription, kChannelImportance});
}

void AndroidLocalNotificationHandler::SetNotification(std::int32_t id, const std::string& title, const std::string& message,
                                                      std::chrono::system_clock::time_point fireTime, bool repeating,
                                                      const std::string& intent) {
  engine::notifications::LocalNotification record;
  record.Id = id;
  record.Title = title;
  record.Text = message;
  record.FireTime = UnixSeconds(fireTime);
  record.IntentData = intent;
  record.SmallIcon = kSmallIcon;
  record.AutoCancel = true;
  record.BigTextStyle = true;
  if (repeating) {
    // Rounded up because a little time has passed since the caller worked out the fire time: 24
    // hours ahead may measure 86399.99 s here, which must still give 86400.
    const auto ahead = std::chrono::ceil<std::chrono::seconds>(fireTime - engine::WallClock::Now());
    if (ahead.count() > 0)
      record.RepeatInterval = ahead.count();
    else
      LogUtility::Warning("Local notification {0}: its fire time is not ahead, so it has no repeat interval; it fires once", id);
  }
  // Only a scheduled notification returns early; the other two cases go on to the `Send` below.
  switch (LocalNotificationPackage::Status(id)) {
    case NotificationStatus::Scheduled:
      LocalNotificationPackage::UpdateScheduled(std::move(record), kChannelId);
      return;
    case NotificationStatus::Delivered:
      LocalNotificationPackage::Cancel(id);
      break;
    case NotificationStatus::Unknown:
      break;
  }
  LocalNotificationPackage::Send(std::move(record), kChannelId);
}

void AndroidLocalNotificationHandler::CancelNotification(std::int32_t id) { LocalNotificationPackage::Cancel(id); }

std::string AndroidLocalNotificationHandler::GetLastNotificationIntent() {
  try {
    if (const auto tapped = LocalNotificationPackage::LastTapped()) return tapped->IntentData;
    LogUtility::Verbose("Error on Android GetLastNotificationIntent: {0}", "no notification opened the application");
  } catch (const std::exception& error) {
    LogUtility::Verbose("Error on Android GetLastNotificationIntent: {0}", error.what());
  }
  return {};
}

bool AndroidLocalNotificationHandler::IsLastNotificationRepeat() {
  try {
    const auto tapped = LocalNotificationPackage::LastTapped();
    if (!tapped) {
      LogUtility::Verbose("Error on Android CheckIfLastNotificcationIsRepeat: {0}", "no notification opened the application");
      return false;
    }
    // This tells whether the same tap was asked about before, not whether the notification has a
    // repeat interval. With a fire time of 1000, the first call stores it and returns false, and
    // the next returns true. The slot starts at the lowest 64-bit value so that the first tap is
    // not taken for a repeat.
    if (tapped->FireTime == s_lastFireTime.Get()) return true;
    s_lastFireTime = tapped->FireTime;
    return false;
  } catch (const std::exception& error) {
    LogUtility::Verbose("Error on Android CheckIfLastNotificcationIsRepeat: {0}", error.what());
    return false;
  }
}

}  // namespace yolkrise
