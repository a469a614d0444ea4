#include "services/monetisation/analytics/recording_analytics_network.hpp"

#include "engine/analytics/analytics_event_recorder.hpp"

namespace vantrel::analytics {

std::vector<std::shared_ptr<AnalyticsNetwork>> RecordingAnalyticsNetwork::MakeAll() {
  using Type = AnalyticsNetworkType;
  return {
      std::make_shared<RecordingAnalyticsNetwork>("VrSessionLog", Type::VrSessionLog),
      std::make_shared<RecordingAnalyticsNetwork>("Localytics", Type::Localytics),
      std::make_shared<RecordingAnalyticsNetwork>("Tenjin", Type::Tenjin),
      std::make_shared<RecordingAnalyticsNetwork>("Firebase", Type::Firebase),
      std::make_shared<RecordingAnalyticsNetwork>("Facebook", Type::Facebook),
  };
}

void RecordingAnalyticsNetwork::LogEventToNetwork(AnalyticsEvent& event, double customerValue) {
  engine::AnalyticsEventRecorder::Shared().RecordEvent(Name, event.Name, event.Category, event.EventData,
                                                       customerValue);
}

void RecordingAnalyticsNetwork::SetCustomDimension(std::int32_t dimension, std::string_view value) {
  engine::AnalyticsEventRecorder::Shared().RecordDimension(Name, dimension, value);
}

void RecordingAnalyticsNetwork::SetPrivacyOptedOut(bool optedOut) {
  engine::AnalyticsEventRecorder::Shared().RecordSwitch(Name, "privacy_opted_out", optedOut);
}

void RecordingAnalyticsNetwork::PauseDataUploading(bool paused) {
  engine::AnalyticsEventRecorder::Shared().RecordSwitch(Name, "uploading_paused", paused);
}

void RecordingAnalyticsNetwork::OnLoggingSwitched(bool enabled) {
  engine::AnalyticsEventRecorder::Shared().RecordSwitch(Name, "logging_enabled", enabled);
}

}  // namespace vantrel::analytics
