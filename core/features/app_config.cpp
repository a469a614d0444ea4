#include "core/features/app_config.hpp"

#include "core/observing/observer_hub.hpp"

namespace vantrel::features {

AppConfigUpdatedEvent& AppConfig::UpdatedEvent() {
  if (!m_updatedEvent) {
    m_updatedEvent = std::make_unique<AppConfigUpdatedEvent>();
    m_updatedEvent->Config = this;
  }
  return *m_updatedEvent;
}

void AppConfig::NotifyObservers() { observing::ObserverHub::NotifyObservers(UpdatedEvent()); }

}  // namespace vantrel::features
