/*
 * Turns analytics events into queue records, and each record into one upload request. LogEvent
 * packs the parameters into JSON text; when a record's turn comes, PrepareRequest unpacks it with
 * Event and flattens it into the "log" query item. Query items that stay the same for the run are
 * set once in the constructor, the others for each request.
 */
#include "services/monetisation/analytics/analytics_log_sender.hpp"

#include <cstdio>
#include <type_traits>
#include <variant>

#include "core/config/shared_app_config.hpp"
#include "core/facades/app_info.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fwd.hpp"

#include <nlohmann/json.hpp>

namespace vantrel::analytics {

namespace {

using engine::serialization::Json;

Json ValueJson(const engine::AnalyticsValue& value) {
  // The stated return type matters: std::visit needs one result type for all the alternatives.
  return std::visit([](const auto& v) -> Json { return v; }, value);
}

}  // namespace

std::string AnalyticsValueText(const engine::AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // The bool case must stand before the last one, where std::to_string would turn true into
        // "1".
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
          char text[40];
          // "%g" keeps six significant digits: 0.1234567 becomes "0.123457" and 1234567.0 becomes
          // "1.23457e+06".
          std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
          return text;
        } else {
          return std::to_string(v);
        }
      },
      value);
}

VantrelAnalyticsEventInfo VantrelAnalyticsEventInfo::Of(const AnalyticsEvent& event, std::int64_t key) {
  Json data = Json::object();
  for (const auto& [name, value] : event.EventData) data[name] = ValueJson(value);
  return {key, event.Name, event.Category, engine::serialization::DumpJson(data)};
}

AnalyticsEvent VantrelAnalyticsEventInfo::Event() const {
  AnalyticsEvent event(Name, Category);
  const auto data = engine::serialization::ParseJson(EventData);
  if (!data || !data->is_object()) {
    // Empty data passes without a warning; other text that is not an object is logged, and the
    // event still goes out with its name and category.
    if (!EventData.empty()) engine::Log::Warning("vrLogs: an event's data is not a JSON object; sent without parameters");
    return event;
  }
  for (const auto& [name, value] : data->items()) {
    // Whole numbers are tested before numbers in general, as is_number holds for both. Null,
    // arrays and nested objects fall to the last case and are kept as their JSON text, so [1,2]
    // arrives as the text "[1,2]".
    if (value.is_string()) event.EventData.Set(name, value.get<std::string>());
    else if (value.is_boolean()) event.EventData.Set(name, engine::AnalyticsValue(value.get<bool>()));
    else if (value.is_number_integer()) event.EventData.Set(name, engine::AnalyticsValue(value.get<std::int64_t>()));
    else if (value.is_number()) event.EventData.Set(name, engine::AnalyticsValue(value.get<double>()));
    else event.EventData.Set(name, value.dump());
  }
  return event;
}

std::string ConvertEventDataToString(const engine::AnalyticsAttributes& parameters) {
  std::string text;
  // The separator leads each pair, so the result can be appended as it is: a=1 and b=true give
  // ";;;a=1;;;b=True", and no parameters give an empty text.
  for (const auto& [key, value] : parameters) text += ";;;" + key + "=" + AnalyticsValueText(value);
  return text;
}

std::string AnalyticsLogText(const AnalyticsEvent& event) {
  return "event_category=" + event.Category + ";;;event_name=" + event.Name + ConvertEventDataToString(event.EventData);
}

AnalyticsLogSender::AnalyticsLogSender(std::unique_ptr<ILogUpload> upload, bool sendEnabled)
    : QueuedLogReporter(std::move(upload), sendEnabled, kName, kName) {
  // The backend tells the games apart by the name, as for the error and crash reports.
  Upload().SetQueryItem("appName", AppInfo::AppName());
  Upload().SetQueryItem("uid", AppInfo::Udid());
  Upload().SetQueryItem("version", AppInfo::Version());
  // Comes last, so that the query items above are in place before sending begins.
  Start();
}

void AnalyticsLogSender::LogEvent(const AnalyticsEvent& event) {
  // The division drops the fraction: events at 12.2 and 12.9 seconds both ask for key 12.
  EnqueueAndSend(VantrelAnalyticsEventInfo::Of(event, UtcTicksNow() / kTicksPerSecond));
}

void AnalyticsLogSender::PrepareRequest(const VantrelAnalyticsEventInfo& item) {
  Upload().SetQueryItem("log", AnalyticsLogText(item.Event()));
  const yolkrise::SharedAppConfig* config = yolkrise::SharedAppConfig::LocalConfig();
  // Read for each request, so an event that waited in the queue carries the flight at sending
  // time, or 0 without a config.
  Upload().SetQueryItem("flight", std::to_string(config ? config->FlightVersion : 0));
}

}  // namespace vantrel::analytics
