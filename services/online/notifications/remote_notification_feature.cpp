/*
 * Carries two separate paths: the display switch, which ends in a native feature toggle, and
 * received messages, which end in a raised game event. The switch goes through one shared handler,
 * while raising a message needs only the event asset and consults neither the handler nor the
 * initialised flag.
 */
#include "services/online/notifications/remote_notification_feature.hpp"

#include "core/config/object_variable.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/serialization/json_codec.hpp"
#include "services/monetisation/analytics/native_feature_toggle.hpp"

namespace vantrel {

void InAppNotificationHandler::RegisterForNotification() { NativeFeatureToggle::EnableFeature(kNativeFeature); }

void InAppNotificationHandler::UnregisterNotification() { NativeFeatureToggle::DisableFeature(kNativeFeature); }

RemoteNotificationHandler& RemoteNotificationRegistrar::Handler() {
  if (!s_handler.Get()) s_handler = std::shared_ptr<RemoteNotificationHandler>(std::make_shared<InAppNotificationHandler>());
  return *s_handler.Get();
}

features::IFeature* RemoteNotificationFeature::Init(features::IContext&) {
  m_initialized = true;
  return this;
}

void RemoteNotificationFeature::RaiseRemoteNotificationReceived(const std::map<std::string, std::string>& message) {
  runtime::LogUtility::Verbose("Sending Notification Event");
  const auto event = OnRemoteNotificationReceived.Load();
  // Without an event asset the message is dropped here; it is not queued for a later call.
  if (!event) return;
  ObjectVariable delivered;
  // Starting from an object means that a message without entries still arrives as an empty object.
  delivered.Value = engine::serialization::Json::object();
  for (const auto& [key, value] : message) delivered.Value[key] = value;
  // The event gets a pointer to a local, so a listener that needs the data after this call has to
  // copy it.
  event->Raise(&delivered);
}

}  // namespace vantrel
