/*
 * Hands the configuration's country list and default consent to the consent manager at
 * initialisation, on each configuration update and on each arrival of a location. All three paths
 * read the local configuration afresh, so the messages serve as signals and their contents are not
 * used. The observers are added once and removed when the component is destroyed.
 */
#include "services/monetisation/analytics/user_consent_manager_component.hpp"

#include "core/config/shared_app_config.hpp"
#include "engine/log/log.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"

namespace yolkrise {

namespace {
using ConsentConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;
using ConsentLocationObserver = vantrel::observing::Observer<vantrel::online::LocationReceivedMessage>;
}  // namespace

void UserConsentManagerComponent::ApplyConfiguration() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) {
    engine::Log::Warning("No configuration yet: the consent rules wait for one");
    return;
  }
  // The list goes first: without one, UpdateUserProvidedConsent would write an error and tell
  // nobody.
  vantrel::UserConsentManager::UpdateAcceptedCountryCodes(config->GameConfig.ListOfEUGeos);
  vantrel::UserConsentManager::UpdateUserProvidedConsent(
      vantrel::UserConsentManager::ReadConsentValue(config->GameConfig.DefaultPrivacyConsent));
}

engine::Routine UserConsentManagerComponent::InitialiseComponent() {
  // Runs on every initialisation, before observing begins, so a configuration already present
  // takes effect without waiting for a message.
  ApplyConfiguration();
  // A second initialisation adds no second pair of observers, which would apply each message
  // twice.
  if (!m_observing) {
    m_observing = true;
    vantrel::features::AppConfigUpdatedEvent::AddObserver(
        ConsentConfigObserver::Bind<&UserConsentManagerComponent::HandleConfigUpdated>(this));
    vantrel::online::LocationReceivedMessage::AddObserver(
        ConsentLocationObserver::Bind<&UserConsentManagerComponent::HandleLocationReceived>(this));
  }
  co_return;
}

void UserConsentManagerComponent::OnDestroy() {
  if (!m_observing) return;
  m_observing = false;
  // The observers are not stored, so the removal has to bind the same methods and the same object
  // as the registration did.
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(
      ConsentConfigObserver::Bind<&UserConsentManagerComponent::HandleConfigUpdated>(this));
  vantrel::online::LocationReceivedMessage::RemoveObserver(
      ConsentLocationObserver::Bind<&UserConsentManagerComponent::HandleLocationReceived>(this));
}

void UserConsentManagerComponent::HandleConfigUpdated(const vantrel::features::AppConfigUpdatedEvent&) {
  ApplyConfiguration();
}

void UserConsentManagerComponent::HandleLocationReceived(const vantrel::online::LocationReceivedMessage&) {
  ApplyConfiguration();
}

}  // namespace yolkrise
