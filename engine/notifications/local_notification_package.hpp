#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/statics/static_slot.hpp"

namespace engine::notifications {

/// A failure of the package the caller is told about (a tapped notification that cannot be
/// read).
class NotificationPackageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = 3;  // the platform's "default"
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// One notification as the package keeps it; times are Unix seconds (UTC).
struct LocalNotification {
  std::int32_t Id = 0;
  std::string Channel;
  std::string Title;
  std::string Text;
  std::int64_t FireTime = 0;
  /// Seconds between repeats; 0 fires once.
  std::int64_t RepeatInterval = 0;
  std::string IntentData;
  std::string SmallIcon;
  bool AutoCancel = false;
  bool BigTextStyle = false;
  NotificationStatus Status = NotificationStatus::Scheduled;
  /// How many times it has been shown.
  std::int32_t Deliveries = 0;
};

/// The notification whose tap opened the application.
struct TappedNotification {
  std::string IntentData;
  std::int64_t FireTime = 0;
};

/// The stand-in of the phone's local-notification package. Everything it holds is kept in
/// "local_notifications.json" of the data folder, so what would fire can be seen and a desktop
/// run can be told it was opened by a tap:
///
///   {"Channels": [{"Id": ..., "Name": ..., "Description": ..., "Importance": 3}],
///    "Notifications": [{"Id": 1, "Channel": ..., "Title": ..., "Text": ..., "FireTime": unix,
///                       "RepeatInterval": s, "IntentData": ..., "SmallIcon": ..., "AutoCancel": true,
///                       "BigTextStyle": true, "Status": "Scheduled", "Deliveries": 0}],
///    "Tapped": {"IntentData": ..., "FireTime": unix}}
///
/// A notification is delivered when its fire time has come by the wall clock (`WallClock`),
/// looked at whenever the package is asked anything: a one-off one becomes "Delivered"; a
/// repeating one is shown once and moves on to its next fire time after now. Ids are the
/// caller's: one notification per id. A missing or broken file reads as empty (a broken one
/// is logged); writes are whole-file and safe. Main thread.
class LocalNotificationPackage {
 public:
  static constexpr const char* kFileName = "local_notifications.json";

  static void RegisterChannel(const NotificationChannel& channel);
  static std::vector<NotificationChannel> Channels();
  /// The id's status after delivering what is due; Unknown for an id not held.
  static NotificationStatus Status(std::int32_t id);
  /// Schedules under the notification's id on the channel, replacing what the id held.
  static void Send(LocalNotification notification, const std::string& channel);
  /// Replaces a scheduled notification in place (same id); nothing when the id is not scheduled.
  static void UpdateScheduled(LocalNotification notification, const std::string& channel);
  static void Cancel(std::int32_t id);
  /// Every notification held, in the order first sent, after delivering what is due.
  static std::vector<LocalNotification> All();

  /// The tap that opened the application: the scripted one, else the file's "Tapped";
  /// none when there was none. Throws `NotificationPackageError` when the file's entry is
  /// not a tap (a desktop script gone wrong).
  static std::optional<TappedNotification> LastTapped();
  /// Scripts the tap (tests, a desktop run); none: the file decides.
  static void SetTapped(std::optional<TappedNotification> tapped) { s_tapped = std::move(tapped); }

  static std::filesystem::path FilePath();

 private:
  static inline StaticSlot<std::optional<TappedNotification>> s_tapped;
};

}  // namespace engine::notifications
