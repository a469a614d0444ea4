/*
 * Routes the game's social SDK calls either to an installed SDK or to a process-wide desktop one.
 * The desktop SDK writes calls to the shared analytics recorder and runs callbacks before it
 * returns. The recording fake keeps calls in memory and holds the start-up callback until the test
 * finishes the start-up.
 */
#include "engine/sdk/social_sdk.hpp"

#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/statics/static_reset.hpp"
#include "engine/statics/static_slot.hpp"

namespace engine {

namespace {

StaticSlot<std::shared_ptr<ISocialSdk>> s_installed;

// An empty name adds no "name" entry: the desktop SDK hands the event name to the recorder
// separately, while the fake keeps it among the arguments.
AnalyticsAttributes ParameterArgs(std::string_view name, const SdkParameters& parameters) {
  AnalyticsAttributes args;
  if (!name.empty()) args.Set("name", name);
  for (const auto& [key, value] : parameters) args.Set(key, value);
  return args;
}

// Built on first use, so it does not depend on the order in which statics are initialized.
JsonLinesSocialSdk& Desktop() {
  static JsonLinesSocialSdk desktop;
  return desktop;
}

// The desktop SDK lives as long as the process; each test starts the game anew.
const StaticReset kReset{[] { Desktop().Reset(); }};

}  // namespace

// The reference shares no ownership, so fetch it again after an Install instead of keeping it.
ISocialSdk& SocialSdk::Shared() {
  if (const auto& installed = s_installed.Get()) return *installed;
  return Desktop();
}

void SocialSdk::Install(std::shared_ptr<ISocialSdk> sdk) { s_installed = std::move(sdk); }

void JsonLinesSocialSdk::Init(std::function<void()> done) {
  // Set before the callback runs, so code in it already sees the SDK as initialized.
  m_initialized = true;
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "init", {});
  if (done) done();
}

void JsonLinesSocialSdk::ActivateApp() { AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "activate", {}); }

void JsonLinesSocialSdk::FetchDeferredAppLink(std::function<void(const std::string& url)> done) {
  const std::optional<std::string> link = DeviceProfile::Current().deferredAppLink;
  AnalyticsAttributes args;
  // Without a link the record has no "url" entry, while the callback still runs and gets empty
  // text.
  if (link) args.Set("url", *link);
  AnalyticsEventRecorder::Shared().RecordCall(kNetwork, "fetch_deferred_app_link", args);
  if (done) done(link.value_or(""));
}

void JsonLinesSocialSdk::LogAppEvent(std::string_view name, const SdkParameters& parameters) {
  AnalyticsEventRecorder::Shared().RecordEvent(kNetwork, name, "", ParameterArgs({}, parameters), 0.0);
}

void JsonLinesSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
  AnalyticsEventRecorder::Shared().RecordSwitch(kNetwork, "auto_log_app_events", enabled);
}

// Only stores the callback; IsInitialized does not change until FinishInit.
void RecordingSocialSdk::Init(std::function<void()> done) {
  Record("init");
  m_initDone = std::move(done);
}

void RecordingSocialSdk::FinishInit() {
  m_initialized = true;
  // The callback runs from a local variable, so it can call Init again without replacing the
  // function being run.
  if (auto done = std::move(m_initDone)) done();
}

// Answers at once with the scripted link, whether or not the start-up has finished.
void RecordingSocialSdk::FetchDeferredAppLink(std::function<void(const std::string& url)> done) {
  Record("fetch_deferred_app_link");
  if (done) done(deferredAppLink.value_or(""));
}

void RecordingSocialSdk::LogAppEvent(std::string_view name, const SdkParameters& parameters) {
  Record("event", ParameterArgs(name, parameters));
}

void RecordingSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
  AnalyticsAttributes args;
  args.Set("enabled", AnalyticsValue(enabled));
  Record("auto_log", args);
}

}  // namespace engine
