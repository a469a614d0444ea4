/*
 * Turns a notification's string map into a typed payload, falling back to a default for each entry
 * that is absent or unreadable, so one bad value doesn't spoil the others.
 */
#include "gameplay/facades/remote_notification_payload.hpp"

#include <charconv>
#include <optional>
#include <string_view>

#include "core/logging/log_utility.hpp"

namespace yolkrise {

namespace {

// A missing key gives none silently, while text that is present but malformed is also logged.
std::optional<std::int64_t> WholeNumber(const std::map<std::string, std::string>& data, const char* key) {
  const auto it = data.find(key);
  if (it == data.end()) return std::nullopt;
  const std::string_view text = it->second;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters: "12abc" parses as 12 but stops early. Empty text, a
  // leading space or plus sign, and values beyond 64 bits fail too.
  if (error != std::errc() || end != text.data() + text.size()) {
    // The text itself comes from outside the game and is not repeated into the log.
    vantrel::runtime::LogUtility::Warning("Notification data: \"{0}\" is not a whole number ({1} characters); it counts as 0.",
                                          key, text.size());
    return std::nullopt;
  }
  return value;
}

}  // namespace

RemoteNotificationPayload RemoteNotificationPayload::FromData(const std::map<std::string, std::string>& data) {
  RemoteNotificationPayload payload;
  if (const auto it = data.find("OpenDestination"); it != data.end() && it->second == "DailyChallenge")
    payload.OpenDestination = NotificationDestination::DailyChallenge;
  payload.CoinReward = WholeNumber(data, "CoinReward").value_or(0);
  // "1" and "7" give true; "0", "-1" and "true" give false.
  payload.DidForcePlayLiveEvent = WholeNumber(data, "DidForcePlayLiveEvent").value_or(0) > 0;
  return payload;
}

}  // namespace yolkrise
