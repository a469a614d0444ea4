/*
 * Sends game events to the maker's own backend. An event passes through `LogEventToNetwork` in a
 * fixed order: it is recorded as received, dropped if its category is not configured, has its
 * parameters renamed, gains the common fields, gets its final name and is handed to the sender.
 * The name comes after the renames because it reads "state" and "game_mode" from the changed data.
 * `Init` makes the sender, so an event logged earlier is recorded but not queued.
 */
#include "services/online/logs/vantrel_analytics_network.hpp"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <ctime>
#include <variant>

#include "core/device/device_utility.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/device_info.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/online/backend/service_log_upload.hpp"
#include "services/online/flights/flights_client.hpp"

namespace vantrel::analytics {

namespace {

// Changes the first byte only: "classicMode" gives "ClassicMode". The cast to unsigned char is
// needed because `toupper` is undefined for negative values, which bytes of non-ASCII text can be.
std::string UpperFirst(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

// Null both for a missing key and for a value that is not text. The result is a pointer, not a
// copy, so use it before the attributes change again.
const std::string* TextValue(const engine::AnalyticsAttributes& data, std::string_view key) {
  const engine::AnalyticsValue* value = data.Find(key);
  return value ? std::get_if<std::string>(value) : nullptr;
}

std::string UtcFormatted(const char* format) {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::WallClock::Now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The formatted text and its end mark must fit in 32 bytes, or `strftime` leaves the buffer's
  // content unspecified. The formats used below need 11 and 9.
  char text[32];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

}  // namespace

VantrelAnalyticsNetwork::VantrelAnalyticsNetwork() : AnalyticsNetwork("VrSessionLog", AnalyticsNetworkType::VrSessionLog) {}

VantrelAnalyticsNetwork::~VantrelAnalyticsNetwork() = default;

void VantrelAnalyticsNetwork::Init() {
  for (const KeyReplacement& replacement : KeyReplacements)
    if (replacement.Key.empty())
      engine::Log::Warning("VantrelAnalyticsNetwork: a KeyReplacements entry has an empty Key; it is skipped");
  m_sender = std::make_unique<AnalyticsLogSender>(ServiceLogUpload::ForEndpoint(kEndpoint, AndroidService), SendReports);
}

// A state wins over a game mode: "LTV_start" with state "won" gives "start_Won". Without a state,
// "start" in mode "time_attack" gives "Time_Attack_start".
std::string VantrelAnalyticsNetwork::ComposedName(std::string_view name, std::string_view state,
                                                  std::string_view gameMode) {
  std::string base(name);
  // Four characters go ("LTV_"); a name of "LTV" alone would lose more than it has.
  if (base.find("LTV") != std::string::npos && base.size() > 4) base = base.substr(4);
  if (!state.empty()) return base + "_" + UpperFirst(state);
  if (gameMode.empty()) return base;
  if (gameMode.find('_') == std::string_view::npos) return UpperFirst(gameMode) + "_" + base;
  std::string mode;
  std::size_t begin = 0;
  // Raises each part between underscores: "time_attack" is cut at 4 into "time" and "attack".
  // Empty parts stay, so "a__b" becomes "A__B".
  while (true) {
    const std::size_t end = gameMode.find('_', begin);
    const std::string_view part = gameMode.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    if (begin > 0) mode += "_";
    mode += UpperFirst(part);
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return mode + "_" + base;
}

// Entries see the results of earlier ones: with A to B followed by B to C, a value under A ends
// under C.
void VantrelAnalyticsNetwork::ApplyReplacements(engine::AnalyticsAttributes& data) const {
  for (const KeyReplacement& replacement : KeyReplacements) {
    if (replacement.Key.empty()) continue;
    const engine::AnalyticsValue* found = data.Find(replacement.Key);
    if (!found) continue;
    // Copied because the `Set` below changes the attributes that `found` points into.
    const engine::AnalyticsValue value = *found;
    const engine::AnalyticsValue* existing = data.Find(replacement.ReplacementKey);
    // An existing subtype is extended, not replaced: "daily" with key "mode" and value "hard"
    // becomes "daily[mode]hard".
    if (replacement.ReplacementKey == "subtype" && existing) {
      data.Set("subtype", AnalyticsValueText(*existing) + "[" + replacement.Key + "]" + AnalyticsValueText(value));
    } else {
      data.Set(replacement.ReplacementKey, value);
    }
    // When both keys are equal, erasing would remove the value just written.
    if (replacement.ReplacementKey != replacement.Key) data.Erase(replacement.Key);
  }
}

// Runs after the renames, so no `KeyReplacements` entry can move these fields. Date and time are
// UTC at the moment of logging.
void VantrelAnalyticsNetwork::AddCommonFields(engine::AnalyticsAttributes& data) {
  data.Set("uniqueid", AppInfo::Udid());
  data.Set("version", AppInfo::Version());
  data.Set("flight", engine::AnalyticsValue(static_cast<std::int32_t>(flights::FlightsClient::Get().FlightVersion())));
  data.Set("device", yolkrise::DeviceInfo::GetDeviceName());
  data.Set("ios", device::DeviceUtility::SystemVersion());
  data.Set("startdate", UtcFormatted("%Y-%m-%d"));
  data.Set("starttime", UtcFormatted("%H:%M:%S"));
}

void VantrelAnalyticsNetwork::LogEventToNetwork(AnalyticsEvent& event, double customerValue) {
  // The events file shows what each service received, this one too, as the game gave it;
  // what goes up to the backend is the queued item.
  engine::AnalyticsEventRecorder::Shared().RecordEvent(Name, event.Name, event.Category, event.EventData, customerValue);
  // An empty category list lets no event through.
  if (std::find(SupportedEventCategories.begin(), SupportedEventCategories.end(), event.Category) ==
      SupportedEventCategories.end())
    return;
  if (!m_sender) return;
  ApplyReplacements(event.EventData);
  AddCommonFields(event.EventData);
  const std::string* state = TextValue(event.EventData, "state");
  const std::string* gameMode = TextValue(event.EventData, "game_mode");
  event.Name = ComposedName(event.Name, state ? *state : std::string_view{}, gameMode ? *gameMode : std::string_view{});
  m_sender->LogEvent(event);
}

}  // namespace vantrel::analytics
