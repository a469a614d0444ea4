/*
 * Sends events and custom dimensions to the Localytics plug-in as static Android calls. Both are
 * held back after a refusal of tracking and on excluded devices, while opting out and pausing skip
 * the device check. Init registers the network for consent answers, and the refusal flag is
 * static, so one refusal counts for every instance. Calls to the plug-in's methods go through
 * Call, which swallows bridge errors.
 */
#include "services/monetisation/analytics/localytics_analytics_network.hpp"

#include <array>
#include <charconv>

#include "core/device/device_utility.hpp"
#include "core/facades/device_info.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/sdk/localytics_plugin.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/text/ascii_case.hpp"
#include "services/monetisation/analytics/analytics_log_sender.hpp"

#include <nlohmann/json.hpp>

namespace vantrel::analytics {

namespace {

constexpr std::string_view kTag = "Localytics";
constexpr std::array<std::string_view, 4> kExcludedModels{"5041", "5059", "S4Z", "S7C"};

}  // namespace

LocalyticsAnalyticsNetwork::LocalyticsAnalyticsNetwork()
    : AnalyticsNetwork("Localytics", AnalyticsNetworkType::Localytics) {}

LocalyticsAnalyticsNetwork::~LocalyticsAnalyticsNetwork() {
  // The manager was given a bare pointer to this object, so it must be taken back before the
  // object goes.
  if (m_consentRegistered) UserConsentManager::RemoveGDPRCompliantProvider(this);
}

void LocalyticsAnalyticsNetwork::Init() {
  engine::DesktopLocalyticsPlugin::EnsureInstalled();
  if (!m_consentRegistered) {
    m_consentRegistered = true;
    UserConsentManager::AddGDPRCompliantProvider(this);
  }
  LogUtility::Verbose(kTag, "Init");
}

void LocalyticsAnalyticsNetwork::Call(std::string_view method, std::vector<engine::AndroidValue> arguments) {
  try {
    engine::AndroidBridge::CallStatic(kPluginClass, method, arguments);
  } catch (const engine::AndroidBridgeError& error) {
    // One flag serves all methods: after the first failure, a failure of another method is not
    // logged either.
    if (s_callFailureLogged) return;
    s_callFailureLogged = true;
    engine::Log::Warning("Localytics: the plug-in's " + std::string(method) + " failed: " + error.what());
  }
}

// A version counts only if the whole text is a number: "19" excludes the device, "21" does not,
// and "4.4" stops at the dot and leaves the choice to the model name.
bool LocalyticsAnalyticsNetwork::IsDeviceExcluded(std::string_view systemVersion, std::string_view deviceName) {
  int level = 0;
  const auto parsed = std::from_chars(systemVersion.data(), systemVersion.data() + systemVersion.size(), level);
  if (parsed.ec == std::errc() && parsed.ptr == systemVersion.data() + systemVersion.size() && level <= 20) {
    engine::Log::Info("This is not logging on localytics! Android version: " + std::to_string(level));
    return true;
  }
  // Names are compared in upper case. With "ADVAN" in the name a listed model may stand anywhere
  // in it ("Advan S4Z" is excluded); otherwise the whole name must match, so "s7c" is excluded and
  // "S7C Plus" is not.
  const std::string name = engine::text::AsciiUpper(deviceName);
  if (name.find("ADVAN") != std::string::npos) {
    for (const std::string_view model : kExcludedModels)
      if (name.find(model) != std::string::npos) return true;
    return false;
  }
  for (const std::string_view model : kExcludedModels)
    if (name == model) return true;
  return false;
}

bool LocalyticsAnalyticsNetwork::IsThisDeviceExcluded() {
  return IsDeviceExcluded(device::DeviceUtility::SystemVersion(), yolkrise::DeviceInfo::GetDeviceName());
}

void LocalyticsAnalyticsNetwork::LogEventToNetwork(AnalyticsEvent& event, double customerValue) {
  if (s_refused) return;
  engine::serialization::Json attributes = engine::serialization::Json::object();
  for (const auto& [key, value] : event.EventData)
    if (!key.empty()) attributes[key] = AnalyticsValueText(value);
  // The attributes go in as JSON text, so the outer dump carries them as an escaped string, not as
  // a nested object.
  LocalyticsEventMap map{event.Name, engine::serialization::DumpJson(attributes), customerValue};
  if (IsThisDeviceExcluded()) return;
  Call("tagEvent", {engine::serialization::DumpJson(engine::serialization::ToJson(map))});
}

void LocalyticsAnalyticsNetwork::SetCustomDimension(std::int32_t dimension, std::string_view value) {
  if (s_refused || IsThisDeviceExcluded()) return;
  Call("setCustomDimension", {static_cast<int>(dimension), std::string(value)});
}

void LocalyticsAnalyticsNetwork::SetPrivacyOptedOut(bool optedOut) {
  // Once refused, nothing may opt the plug-in back in for this run.
  if (s_refused && !optedOut) return;
  Call("setPrivacyOptedOut", {optedOut});
}

void LocalyticsAnalyticsNetwork::PauseDataUploading(bool paused) {
  if (s_refused && !paused) return;
  Call("pauseDataUploading", {paused});
}

void LocalyticsAnalyticsNetwork::UpdateUserDidProvideConsent(bool consents) {
  if (consents) return;
  LogUtility::Verbose(kTag, "LocalyticsInternal.OptOut", "blue");
  // Set before the call, so events stop even if the plug-in's opt-out fails. A later consent
  // returns above and does not lift it.
  s_refused = true;
  Call("setPrivacyOptedOut", {true});
}

}  // namespace vantrel::analytics
