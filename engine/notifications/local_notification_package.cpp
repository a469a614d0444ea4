#include "engine/notifications/local_notification_package.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/time/wall_clock.hpp"

namespace engine::notifications {

namespace {

using Json = nlohmann::ordered_json;

struct Held {
  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> notifications;
  Json tapped;  // as the file has it, read only when asked
};

const char* StatusName(NotificationStatus status) {
  switch (status) {
    case NotificationStatus::Scheduled: return "Scheduled";
    case NotificationStatus::Delivered: return "Delivered";
    case NotificationStatus::Unknown: break;
  }
  return "Unknown";
}

NotificationStatus StatusNamed(const std::string& name) {
  if (name == "Delivered") return NotificationStatus::Delivered;
  return NotificationStatus::Scheduled;
}

template <class T>
T ValueOr(const Json& object, const char* name, T fallback) {
  const auto it = object.find(name);
  if (it == object.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->get<std::string>() : fallback;
  } else if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->get<bool>() : fallback;
  } else {
    return it->is_number_integer() ? it->get<T>() : fallback;
  }
}

LocalNotification ReadNotification(const Json& entry) {
  LocalNotification n;
  n.Id = ValueOr<std::int32_t>(entry, "Id", 0);
  n.Channel = ValueOr<std::string>(entry, "Channel", "");
  n.Title = ValueOr<std::string>(entry, "Title", "");
  // Earlier files named the text "Message" and the intent "Intent".
  n.Text = ValueOr<std::string>(entry, "Text", ValueOr<std::string>(entry, "Message", ""));
  n.FireTime = ValueOr<std::int64_t>(entry, "FireTime", 0);
  n.RepeatInterval = std::max<std::int64_t>(0, ValueOr<std::int64_t>(entry, "RepeatInterval", 0));
  n.IntentData = ValueOr<std::string>(entry, "IntentData", ValueOr<std::string>(entry, "Intent", ""));
  n.SmallIcon = ValueOr<std::string>(entry, "SmallIcon", "");
  n.AutoCancel = ValueOr<bool>(entry, "AutoCancel", false);
  n.BigTextStyle = ValueOr<bool>(entry, "BigTextStyle", false);
  n.Status = StatusNamed(ValueOr<std::string>(entry, "Status", "Scheduled"));
  n.Deliveries = ValueOr<std::int32_t>(entry, "Deliveries", 0);
  return n;
}

Json WriteNotification(const LocalNotification& n) {
  return Json{{"Id", n.Id},
              {"Channel", n.Channel},
              {"Title", n.Title},
              {"Text", n.Text},
              {"FireTime", n.FireTime},
              {"RepeatInterval", n.RepeatInterval},
              {"IntentData", n.IntentData},
              {"SmallIcon", n.SmallIcon},
              {"AutoCancel", n.AutoCancel},
              {"BigTextStyle", n.BigTextStyle},
              {"Status", StatusName(n.Status)},
              {"Deliveries", n.Deliveries}};
}

Held Read() {
  Held held;
  const std::optional<std::string> text = ReadWholeFile(LocalNotificationPackage::FilePath());
  if (!text) return held;
  const Json root = Json::parse(*text, nullptr, false);
  const Json* list = nullptr;
  if (root.is_array()) {
    list = &root;  // the schedule as earlier versions wrote it
  } else if (root.is_object()) {
    if (const auto it = root.find("Notifications"); it != root.end() && it->is_array()) list = &*it;
    if (const auto it = root.find("Channels"); it != root.end() && it->is_array())
      for (const Json& c : *it)
        if (c.is_object())
          held.channels.push_back({ValueOr<std::string>(c, "Id", ""), ValueOr<std::string>(c, "Name", ""),
                                   ValueOr<std::string>(c, "Description", ""), ValueOr<int>(c, "Importance", 3)});
    if (const auto it = root.find("Tapped"); it != root.end()) held.tapped = *it;
  } else {
    Log::Warning("Local notifications: the schedule file could not be read; starting a new one");
    return held;
  }
  if (list)
    for (const Json& entry : *list)
      if (entry.is_object()) held.notifications.push_back(ReadNotification(entry));
  return held;
}

void Write(const Held& held) {
  Json channels = Json::array();
  for (const NotificationChannel& c : held.channels)
    channels.push_back({{"Id", c.Id}, {"Name", c.Name}, {"Description", c.Description}, {"Importance", c.Importance}});
  Json notifications = Json::array();
  for (const LocalNotification& n : held.notifications) notifications.push_back(WriteNotification(n));
  Json root{{"Channels", std::move(channels)}, {"Notifications", std::move(notifications)}};
  if (!held.tapped.is_null()) root["Tapped"] = held.tapped;
  const FileResult written =
      WriteFileAtomically(LocalNotificationPackage::FilePath(), root.dump(1, ' ', false, Json::error_handler_t::replace));
  if (!written && !written.repeated) Log::Warning("Local notifications: the schedule file could not be written: " + written.error);
}

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
}

// Shows what is due; true when anything changed.
bool DeliverDue(Held& held) {
  const std::int64_t now = NowSeconds();
  bool changed = false;
  for (LocalNotification& n : held.notifications) {
    if (n.FireTime > now) continue;
    if (n.RepeatInterval > 0) {
      // Shown once however many repeats passed while nobody looked, then on to the next.
      const std::int64_t missed = (now - n.FireTime) / n.RepeatInterval + 1;
      n.FireTime += missed * n.RepeatInterval;
    } else if (n.Status == NotificationStatus::Delivered) {
      continue;
    }
    n.Status = NotificationStatus::Delivered;
    ++n.Deliveries;
    changed = true;
  }
  return changed;
}

Held ReadDelivered() {
  Held held = Read();
  if (DeliverDue(held)) Write(held);
  return held;
}

}  // namespace

std::filesystem::path LocalNotificationPackage::FilePath() { return Paths::PersistentDataPath() / kFileName; }

void LocalNotificationPackage::RegisterChannel(const NotificationChannel& channel) {
  Held held = Read();
  std::erase_if(held.channels, [&](const NotificationChannel& c) { return c.Id == channel.Id; });
  held.channels.push_back(channel);
  Write(held);
}

std::vector<NotificationChannel> LocalNotificationPackage::Channels() { return Read().channels; }

NotificationStatus LocalNotificationPackage::Status(std::int32_t id) {
  const Held held = ReadDelivered();
  for (const LocalNotification& n : held.notifications)
    if (n.Id == id) return n.Status;
  return NotificationStatus::Unknown;
}

void LocalNotificationPackage::Send(LocalNotification notification, const std::string& channel) {
  Held held = Read();
  notification.Channel = channel;
  notification.Status = NotificationStatus::Scheduled;
  notification.Deliveries = 0;
  notification.RepeatInterval = std::max<std::int64_t>(0, notification.RepeatInterval);
  const auto same = std::find_if(held.notifications.begin(), held.notifications.end(),
                                 [&](const LocalNotification& n) { return n.Id == notification.Id; });
  if (same != held.notifications.end())
    *same = std::move(notification);
  else
    held.notifications.push_back(std::move(notification));
  Write(held);
}

void LocalNotificationPackage::UpdateScheduled(LocalNotification notification, const std::string& channel) {
  Held held = ReadDelivered();
  const auto same = std::find_if(held.notifications.begin(), held.notifications.end(), [&](const LocalNotification& n) {
    return n.Id == notification.Id && n.Status == NotificationStatus::Scheduled;
  });
  if (same == held.notifications.end()) return;
  notification.Channel = channel;
  notification.Status = NotificationStatus::Scheduled;
  notification.Deliveries = same->Deliveries;
  notification.RepeatInterval = std::max<std::int64_t>(0, notification.RepeatInterval);
  *same = std::move(notification);
  Write(held);
}

void LocalNotificationPackage::Cancel(std::int32_t id) {
  Held held = Read();
  const std::size_t before = held.notifications.size();
  std::erase_if(held.notifications, [id](const LocalNotification& n) { return n.Id == id; });
  if (held.notifications.size() != before) Write(held);
}

std::vector<LocalNotification> LocalNotificationPackage::All() { return ReadDelivered().notifications; }

std::optional<TappedNotification> LocalNotificationPackage::LastTapped() {
  if (s_tapped.Get()) return s_tapped.Get();
  const Json tapped = Read().tapped;
  if (tapped.is_null()) return std::nullopt;
  if (!tapped.is_object() || !tapped.contains("IntentData") || !tapped["IntentData"].is_string() ||
      !tapped.contains("FireTime") || !tapped["FireTime"].is_number_integer())
    throw NotificationPackageError("the tapped notification is not an object with a text \"IntentData\" and a whole \"FireTime\"");
  return TappedNotification{tapped["IntentData"].get<std::string>(), tapped["FireTime"].get<std::int64_t>()};
}

}  // namespace engine::notifications
