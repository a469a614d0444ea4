/*
 * Answers the game's Localytics plug-in calls on the desktop by turning each into a record of the
 * shared analytics event recorder. A scripted plug-in holds one handler per method name, and each
 * handler checks its loosely typed arguments before it records anything. Installing goes through
 * the Android bridge and leaves a plug-in that is already there in place.
 */
#include "engine/sdk/localytics_plugin.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// A missing first argument or one of another type gives empty text, which does not parse as JSON,
// so the event handler drops it.
std::string LocalyticsTextArgument(const std::vector<AndroidValue>& arguments) {
  if (arguments.empty()) return {};
  const auto* text = std::get_if<std::string>(&arguments.front());
  return text ? *text : std::string();
}

}  // namespace

std::shared_ptr<AndroidPlugin> DesktopLocalyticsPlugin::Make() {
  static constexpr std::string_view kNetwork = "Localytics";
  // Reads as false when the argument is missing or is not a boolean.
  auto flag = [](const std::vector<AndroidValue>& arguments) {
    const auto* value = arguments.empty() ? nullptr : std::get_if<bool>(&arguments.front());
    return value && *value;
  };
  auto plugin = std::make_shared<ScriptedAndroidPlugin>();
  plugin->On("tagEvent", [](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    // What the plug-in gets is the game's JSON text: it is read, never trusted.
    const auto map = nlohmann::json::parse(LocalyticsTextArgument(arguments), nullptr, false);
    // Parsing with exceptions off gives a discarded value for bad text, and that is no object. The
    // key must be known to exist before it is indexed, because the map is const.
    if (!map.is_object() || !map.contains("Name") || !map["Name"].is_string()) {
      Log::Warning("Localytics plug-in: an event that is not {\"Name\", \"Attributes\", ...} is dropped");
      return {};
    }
    AnalyticsAttributes data;
    // The attributes are JSON text inside a JSON string, hence the second parse. From
    // "{\"level\":\"3\",\"gold\":5}" only level is kept, since gold is not a string.
    if (const auto it = map.find("Attributes"); it != map.end() && it->is_string()) {
      const auto attributes = nlohmann::ordered_json::parse(it->get<std::string>(), nullptr, false);
      if (attributes.is_object())
        for (const auto& [key, value] : attributes.items())
          if (value.is_string()) data.Set(key, value.get<std::string>());
    }
    const double value = map.value("CustomerValueIncrease", 0.0);
    AnalyticsEventRecorder::Shared().RecordEvent(kNetwork, map["Name"].get<std::string>(), "", data, value);
    return {};
  });
  plugin->On("setCustomDimension", [](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    // Both pointers stay null unless two arguments came, so a short or mistyped call records
    // nothing.
    const auto* index = arguments.size() > 1 ? std::get_if<int>(&arguments[0]) : nullptr;
    const auto* value = arguments.size() > 1 ? std::get_if<std::string>(&arguments[1]) : nullptr;
    if (index && value) AnalyticsEventRecorder::Shared().RecordDimension(kNetwork, *index, *value);
    return {};
  });
  plugin->On("setPrivacyOptedOut", [flag](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    AnalyticsEventRecorder::Shared().RecordSwitch(kNetwork, "privacy_opted_out", flag(arguments));
    return {};
  });
  plugin->On("pauseDataUploading", [flag](const std::vector<AndroidValue>& arguments) -> AndroidValue {
    AnalyticsEventRecorder::Shared().RecordSwitch(kNetwork, "uploading_paused", flag(arguments));
    return {};
  });
  return plugin;
}

bool DesktopLocalyticsPlugin::EnsureInstalled() {
  if (!AndroidBridge::HasPlugin(kClassName)) AndroidBridge::Install(kClassName, Make());
  return AndroidBridge::HasPlugin(kClassName);
}

}  // namespace engine
