#include "economy/timed/local_notification_service.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "core/facades/log_manager.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

namespace {

using Json = engine::serialization::Json;

std::filesystem::path SchedulePath() {
  return engine::Paths::PersistentDataPath() / LocalNotificationService::kScheduleFileName;
}

// A missing or broken file reads as an empty schedule.
Json ReadSchedule() {
  const auto text = engine::ReadWholeFile(SchedulePath());
  if (!text) return Json::array();
  auto json = engine::serialization::ParseJson(*text);
  if (!json || !json->is_array()) {
    engine::Log::Warning("Local notifications: the schedule file could not be read; starting a new one");
    return Json::array();
  }
  return *json;
}

void WriteSchedule(const Json& schedule) {
  if (!engine::WriteFileAtomically(SchedulePath(), schedule.dump(1)))
    engine::Log::Warning("Local notifications: the schedule file could not be written");
}

void EraseId(Json& schedule, std::int32_t id) {
  auto& list = schedule.get_ref<Json::array_t&>();
  std::erase_if(list, [id](const Json& entry) { return entry.value("Id", -1) == id; });
}

}  // namespace

void LocalNotificationService::SetNotification(const LocalNotificationAction& notification) {
  Json schedule = ReadSchedule();
  EraseId(schedule, notification.Id);
  const auto fireTime = std::chrono::duration_cast<std::chrono::seconds>(notification.FireTime.time_since_epoch()).count();
  schedule.push_back({{"Id", notification.Id}, {"Title", notification.Title}, {"Message", notification.Message},
                      {"FireTime", fireTime}, {"Repeating", notification.Repeating}, {"Intent", notification.Intent}});
  WriteSchedule(schedule);
}

void LocalNotificationService::CancelNotification(std::int32_t id) {
  Json schedule = ReadSchedule();
  const std::size_t before = schedule.size();
  EraseId(schedule, id);
  if (schedule.size() != before) WriteSchedule(schedule);
}

std::vector<LocalNotificationAction> LocalNotificationService::ScheduledNotifications() {
  std::vector<LocalNotificationAction> scheduled;
  for (const Json& entry : ReadSchedule()) {
    if (!entry.is_object()) continue;
    LocalNotificationAction action;
    action.Id = entry.value("Id", 0);
    action.Title = entry.value("Title", "");
    action.Message = entry.value("Message", "");
    action.FireTime = std::chrono::system_clock::time_point(std::chrono::seconds(entry.value("FireTime", std::int64_t{0})));
    action.Repeating = entry.value("Repeating", false);
    action.Intent = entry.value("Intent", "");
    scheduled.push_back(std::move(action));
  }
  return scheduled;
}

void LocalNotificationService::LogReturnUserSkinUnlock(const std::string& skinKey, std::int64_t secondsAway) {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return;
  const LapsedUserNotificationConfig* longest = nullptr;
  for (const auto& entry : config->LapsedUserNotifications)
    if (std::int64_t{entry.Hours} * 3600 <= secondsAway && (!longest || entry.Hours > longest->Hours)) longest = &entry;
  if (!longest) return;
  std::string intent = longest->Intent;
  constexpr std::string_view kEnding = "_Notification";
  if (GetLastLocalNotificationIntent() == kNoIntent && intent.ends_with(kEnding)) intent.resize(intent.size() - kEnding.size());
  LogManager::HandleSkinUnlock(skinKey, intent);
}

}  // namespace yolkrise
