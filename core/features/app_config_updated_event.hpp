#pragma once

#include "core/observing/typed_observer_message.hpp"

namespace vantrel::features {

class AppConfig;

/// Sent when the application configuration changed (a remote configuration was merged).
class AppConfigUpdatedEvent : public observing::TypedObserverMessage<AppConfigUpdatedEvent> {
 public:
  AppConfig* Config = nullptr;
};

}  // namespace vantrel::features
