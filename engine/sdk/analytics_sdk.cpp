/*
 * Gives the game its analytics and crash-reporting SDKs and implements both the desktop and the
 * recording variants. Each accessor returns the installed object, or a desktop one when the slot
 * is empty. The desktop classes pass their calls to the shared event recorder under their own
 * network name, while the recording classes keep them through Record. Dependency checks are
 * answered through a thread helper: at once on the desktop, on request in the recording variant.
 */
#include "engine/sdk/analytics_sdk.hpp"

#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/statics/static_slot.hpp"

namespace engine {

namespace {

StaticSlot<std::shared_ptr<IAnalyticsSdk>> s_analytics;
StaticSlot<std::shared_ptr<ICrashReportingSdk>> s_crashReporting;

// Takes text values only; a flag goes through FlagArgs, which wraps it in an AnalyticsValue.
AnalyticsAttributes Args(std::initializer_list<std::pair<const char*, std::string_view>> entries) {
  AnalyticsAttributes args;
  for (const auto& [key, value] : entries) args.Set(key, value);
  return args;
}

AnalyticsAttributes FlagArgs(bool enabled) {
  AnalyticsAttributes args;
  args.Set("enabled", AnalyticsValue(enabled));
  return args;
}

// Puts the event's name among the attributes, since Record takes just a call name and attributes.
// The desktop's LogEvent hands the name to the recorder separately.
AnalyticsAttributes EventArgs(std::string_view name, const SdkParameters& parameters) {
  AnalyticsAttributes args;
  args.Set("name", name);
  for (const auto& [key, value] : parameters) args.Set(key, value);
  return args;
}

}  // namespace

// The slot is read on every call, so an install takes effect from the next call on. An installed
// object is owned by the slot: don't keep the reference across an Install.
IAnalyticsSdk& AnalyticsSdk::Analytics() {
  static JsonLinesAnalyticsSdk desktop;
  if (const auto& installed = s_analytics.Get()) return *installed;
  return desktop;
}

ICrashReportingSdk& AnalyticsSdk::CrashReporting() {
  static JsonLinesCrashReportingSdk desktop;
  if (const auto& installed = s_crashReporting.Get()) return *installed;
  return desktop;
}

void AnalyticsSdk::Install(std::shared_ptr<IAnalyticsSdk> analytics) { s_analytics = std::move(analytics); }
void AnalyticsSdk::Install(std::shared_ptr<ICrashReportingSdk> crashReporting) {
  s_crashReporting = std::move(crashReporting);
}

void JsonLinesAnalyticsSdk::CheckDependencies(DependencyCheckDone done) {
  // Joined first: only one check at a time is under way, and none outlives this object.
  m_threads.Join();
  m_threads.Run([done = std::move(done)] {
    // An empty callback is accepted and simply not called.
    if (done) done(true, "Available");
  });
}

void JsonLinesAnalyticsSdk::SetCollectionEnabled(bool enabled) {
  AnalyticsEventRecorder::Shared().RecordSwitch(kNetwork, "collection_enabled", enabled);
}

// Events go through RecordEvent, with the parameters alone as data; the user id and user
// properties go through RecordCall.
void JsonLinesAnalyticsSdk::LogEvent(std::string_view name, const SdkParameters& parameters) {
  AnalyticsAttributes data;
  for (const auto& [key, value] : parameters) data.Set(key, value);
  AnalyticsEventRecorder::Shared().RecordEvent(kNetwork, name, "", data, 0.0);
}

void JsonLinesAnalyticsSdk::SetUserId(std::string_view id) {
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "user_id", Args({{"id", id}}));
}

void JsonLinesAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "user_property", Args({{"name", name}, {"value", value}}));
}

void JsonLinesCrashReportingSdk::Log(std::string_view breadcrumb) {
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "breadcrumb", Args({{"text", breadcrumb}}));
}

void JsonLinesCrashReportingSdk::SetCustomKey(std::string_view key, std::string_view value) {
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "key", Args({{"key", key}, {"value", value}}));
}

// Uses the same call name as the analytics class; the network name tells the two apart.
void JsonLinesCrashReportingSdk::SetUserId(std::string_view id) {
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "user_id", Args({{"id", id}}));
}

void JsonLinesCrashReportingSdk::SetCollectionEnabled(bool enabled) {
  AnalyticsEventRecorder::Shared().RecordSwitch(kNetwork, "collection_enabled", enabled);
}

void RecordingAnalyticsSdk::CheckDependencies(DependencyCheckDone done) {
  Record("check_dependencies");
  // Holds one check at a time: a second call before the answer replaces the first callback, which
  // is then never called.
  m_pending = std::move(done);
}

void RecordingAnalyticsSdk::AnswerDependencyCheck(bool available, const std::string& status) {
  DependencyCheckDone done = std::move(m_pending);
  // A moved-from std::function has an unspecified state, so it is cleared explicitly for
  // CheckPending. This happens before the thread starts, so a check begun inside the callback
  // isn't wiped.
  m_pending = nullptr;
  m_threads.Run([done = std::move(done), available, status] {
    if (done) done(available, status);
  });
  // Once this returns the callback has finished, so a test can look at its effects directly.
  m_threads.Join();
}

// Recorded as "collection", whereas the desktop class writes "collection_enabled".
void RecordingAnalyticsSdk::SetCollectionEnabled(bool enabled) { Record("collection", FlagArgs(enabled)); }
void RecordingAnalyticsSdk::LogEvent(std::string_view name, const SdkParameters& parameters) {
  Record("event", EventArgs(name, parameters));
}
void RecordingAnalyticsSdk::SetUserId(std::string_view id) { Record("user_id", Args({{"id", id}})); }
void RecordingAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
  Record("user_property", Args({{"name", name}, {"value", value}}));
}

void RecordingCrashReportingSdk::Log(std::string_view breadcrumb) { Record("breadcrumb", Args({{"text", breadcrumb}})); }
void RecordingCrashReportingSdk::SetCustomKey(std::string_view key, std::string_view value) {
  Record("key", Args({{"key", key}, {"value", value}}));
}
void RecordingCrashReportingSdk::SetUserId(std::string_view id) { Record("user_id", Args({{"id", id}})); }
void RecordingCrashReportingSdk::SetCollectionEnabled(bool enabled) { Record("collection", FlagArgs(enabled)); }

}  // namespace engine
