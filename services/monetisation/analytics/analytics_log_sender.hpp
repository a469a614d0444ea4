#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/monetisation/analytics/analytics_event.hpp"
#include "services/monetisation/analytics/queued_log_reporter.hpp"

namespace vantrel::analytics {

/// One event of the maker's own analytics backend, as queued and uploaded. Its key is in
/// whole seconds, so events of one second take the next free key in the queue.
struct VantrelAnalyticsEventInfo {
  std::int64_t _Key = 0;
  std::string Name;
  std::string Category;
  /// The JSON text of the event's parameters.
  std::string EventData;

  std::int64_t Key() const { return _Key; }
  void SetKey(std::int64_t key) { _Key = key; }
  static VantrelAnalyticsEventInfo Of(const AnalyticsEvent& event, std::int64_t key);
  /// The event back: "EventData" that is not a JSON object reads as no parameters (logged).
  AnalyticsEvent Event() const;

  template <class V>
  friend void Fields(V& v, VantrelAnalyticsEventInfo& e) {
    v("_Key", e._Key);
    v("Name", e.Name);
    v("Category", e.Category);
    v("EventData", e.EventData);
  }
};

/// A value's text form: text as it is, whole numbers in decimal, "True"/"False", other
/// numbers in their shortest general form.
std::string AnalyticsValueText(const engine::AnalyticsValue& value);
/// ";;;key=value" for each parameter in order, values in their text form.
std::string ConvertEventDataToString(const engine::AnalyticsAttributes& parameters);
/// "event_category=<category>;;;event_name=<name>" and the parameters.
std::string AnalyticsLogText(const AnalyticsEvent& event);

/// Uploads the maker network's events from the "vrLogs" folder, one request each.
class AnalyticsLogSender final : public QueuedLogReporter<VantrelAnalyticsEventInfo> {
 public:
  static constexpr const char* kName = "vrLogs";

  AnalyticsLogSender(std::unique_ptr<ILogUpload> upload, bool sendEnabled);
  /// Queues the event under the current UTC second and tries to send.
  void LogEvent(const AnalyticsEvent& event);

 private:
  void PrepareRequest(const VantrelAnalyticsEventInfo& item) override;
};

}  // namespace vantrel::analytics
