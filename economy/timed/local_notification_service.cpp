/*
 * Passes scheduling and cancelling to one lazily made platform handler, and works out which
 * configured lapsed-user notification opened the app. The configured list is filtered afresh on
 * each call, and both the intent lookup and the return-user report go through that filter. A
 * registered `ILastNotificationIntent` takes precedence over the handler for the two questions
 * about the last notification.
 */
#include "economy/timed/local_notification_service.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "core/facades/log_manager.hpp"
#include "core/logging/log_utility.hpp"
#include "economy/timed/android_local_notification_handler.hpp"
#include "engine/notifications/local_notification_package.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;

LocalNotificationHandler& LocalNotificationService::Handler() {
  // Tested on every call, so after `SetHandler(nullptr)` the next use makes a new Android handler.
  // Don't keep the returned reference across a `SetHandler` call.
  if (!s_handler.Get()) s_handler = std::shared_ptr<LocalNotificationHandler>(std::make_shared<AndroidLocalNotificationHandler>());
  return *s_handler.Get();
}

void LocalNotificationService::SetNotification(const LocalNotificationAction& n) {
  Handler().SetNotification(n.Id, n.Title, n.Message, n.FireTime, n.Repeating, n.Intent);
}

void LocalNotificationService::CancelNotification(std::int32_t id) { Handler().CancelNotification(id); }

std::vector<LocalNotificationAction> LocalNotificationService::ScheduledNotifications() {
  std::vector<LocalNotificationAction> scheduled;
  for (const auto& held : engine::notifications::LocalNotificationPackage::All()) {
    LocalNotificationAction action;
    action.Id = held.Id;
    action.Title = held.Title;
    action.Message = held.Text;
    action.FireTime = std::chrono::system_clock::time_point(std::chrono::seconds(held.FireTime));
    // Only whether it repeats survives here; the length of the interval is dropped.
    action.Repeating = held.RepeatInterval > 0;
    action.Intent = held.IntentData;
    scheduled.push_back(std::move(action));
  }
  return scheduled;
}

std::vector<LapsedUserNotificationConfig> LocalNotificationService::LapsedUserNotifications() {
  std::vector<LapsedUserNotificationConfig> kept;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return kept;
  for (const LapsedUserNotificationConfig& entry : config->LapsedUserNotifications) {
    if (entry.Hours < 1) {
      LogUtility::Warning("Lapsed-user notification {0}: a delay of {1} hours is none; the entry is left out", entry.Id,
                          entry.Hours);
      continue;
    }
    const auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.Id == entry.Id; });
    if (same != kept.end()) {
      LogUtility::Warning("Lapsed-user notification {0}: the id is listed twice; the later entry is kept", entry.Id);
      // Erasing before the append moves the id to its later place: ids 1, 2, 1 come out as 2, 1.
      kept.erase(same);
    }
    kept.push_back(entry);
  }
  return kept;
}

std::string LocalNotificationService::GetLastLocalNotificationIntent() {
  if (s_intent.Get()) return s_intent->GetLastLocalNotificationIntent();
  // An intent that no kept entry carries is reported as `kNoIntent`, so callers see only
  // configured intents or that constant.
  const std::string intent = Handler().GetLastNotificationIntent();
  if (intent.empty()) return kNoIntent;
  for (const LapsedUserNotificationConfig& entry : LapsedUserNotifications())
    if (entry.Intent == intent) return intent;
  return kNoIntent;
}

bool LocalNotificationService::IsLastNotificationRepeat() {
  if (s_intent.Get()) return s_intent->IsLastNotificationRepeat();
  return Handler().IsLastNotificationRepeat();
}

void LocalNotificationService::LogReturnUserSkinUnlock(const std::string& skinKey, std::int64_t secondsAway) {
  const std::vector<LapsedUserNotificationConfig> entries = LapsedUserNotifications();
  const LapsedUserNotificationConfig* longest = nullptr;
  // Hours are widened before multiplying so that a large delay cannot overflow. With delays of 24
  // and 72 hours and 360000 seconds away, 72 * 3600 = 259200 is reached and 72 wins. The strict
  // comparison keeps the earlier of equals.
  for (const auto& entry : entries)
    if (std::int64_t{entry.Hours} * 3600 <= secondsAway && (!longest || entry.Hours > longest->Hours)) longest = &entry;
  if (!longest) return;
  std::string intent = longest->Intent;
  if (GetLastLocalNotificationIntent() == kNoIntent) {
    const std::string suffix = kIntentSuffix;
    // The search resumes at the same index because the erase has pulled the following text into
    // it.
    for (std::size_t at = intent.find(suffix); at != std::string::npos; at = intent.find(suffix, at)) intent.erase(at, suffix.size());
  }
  LogManager::HandleSkinUnlock(skinKey, intent);
}

}  // namespace yolkrise
