/*
 * Announces changes through a message the configuration owns, and supplies the JSON operations of
 * a class without fields: reading ignores its input and reports no errors, writing gives an empty
 * object.
 */
#include "core/features/app_config.hpp"

#include "core/observing/observer_hub.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::features {

AppConfigUpdatedEvent& AppConfig::UpdatedEvent() {
  if (!m_updatedEvent) {
    m_updatedEvent = std::make_unique<AppConfigUpdatedEvent>();
    // A plain back pointer: message and configuration die together, so observers must not keep
    // either beyond that.
    m_updatedEvent->Config = this;
  }
  return *m_updatedEvent;
}

void AppConfig::NotifyObservers() { observing::ObserverHub::NotifyObservers(UpdatedEvent()); }

std::vector<std::string> AppConfig::OverwriteFromJson(const engine::serialization::Json& /*json*/) { return {}; }

engine::serialization::Json AppConfig::ToJson() const { return engine::serialization::Json::object(); }

}  // namespace vantrel::features
