/*
 * Sets up analytics that record instead of sending, and reads the recorded lines back for tests.
 * The recorder is shared by the whole process, so a RecordedAnalytics remembers how many lines
 * were there when it was made and looks only past that mark. The queries by name or by network all
 * filter the same slice.
 */
#include "tests/support/recorded_analytics.hpp"

#include <nlohmann/json.hpp>

#include "services/monetisation/analytics/analytics_feature.hpp"
#include "services/monetisation/analytics/recording_analytics_network.hpp"

namespace yolkrise::testing {

std::shared_ptr<vantrel::analytics::AnalyticsFeature> MakeRecordingAnalyticsFeature() {
  auto feature = std::make_shared<vantrel::analytics::AnalyticsFeature>();
  // The networks are put in place first, so that they are there when Init runs.
  feature->Networks = vantrel::analytics::RecordingAnalyticsNetwork::MakeAll();
  IdleFeatureContext context;
  feature->Init(context);
  return feature;
}

RecordedAnalytics::RecordedAnalytics() : m_from(engine::AnalyticsEventRecorder::Shared().Lines().size()) {}

std::vector<RecordedAnalytics::Json> RecordedAnalytics::Lines() const {
  const auto& lines = engine::AnalyticsEventRecorder::Shared().Lines();
  // The mark is capped at the current size in case the recorder was emptied since: with a mark of
  // 5 and 3 lines left, the result is empty instead of starting past the end.
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(m_from, lines.size())), lines.end()};
}

std::vector<RecordedAnalytics::Json> RecordedAnalytics::Events(std::string_view name) const {
  std::vector<Json> events;
  // A line without a name is skipped before the lookup, since reading an absent key of a const
  // JSON object is undefined.
  for (const Json& line : Lines())
    if (line.contains("name") && line["name"] == name) events.push_back(line);
  return events;
}

// One entry per event line, so a network that got the event twice is listed twice.
std::vector<std::string> RecordedAnalytics::Networks(std::string_view name) const {
  std::vector<std::string> networks;
  for (const Json& line : Events(name)) networks.push_back(line["network"].get<std::string>());
  return networks;
}

std::vector<std::string> RecordedAnalytics::NamesFor(std::string_view network) const {
  std::vector<std::string> names;
  for (const Json& line : Lines())
    if (line.contains("name") && line["network"] == network) names.push_back(line["name"].get<std::string>());
  return names;
}

}  // namespace yolkrise::testing
