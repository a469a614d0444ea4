/*
 * Ties the live-event feature to the game's start-up, configuration and messages. Initialising
 * finds the feature, hands it to the service and merges the configured events; after that,
 * configuration updates merge again. Ready messages and the per-frame check both end in the
 * service's HandleEventState, while new skin rules and the end of start-up both end in
 * RebuildSkinsAndMissions. Two flags guard the order: one holds work back until initialising is
 * done, the other remembers a pending start-up subscription.
 */
#include "events/liveevents/live_event_manager_component.hpp"

#include <utility>

#include "core/config/shared_app_config.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/startup/game_context.hpp"
#include "engine/log/log.hpp"
#include "events/liveevents/live_events_feature.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"

namespace yolkrise {

namespace {
using ConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;
using ReadyObserver = vantrel::observing::Observer<LiveEventReadyMessage>;
using RulesObserver = vantrel::observing::Observer<RemoteSkinRulesAddedMessage>;
using StartUpHandler = vantrel::runtime::GameManagerFacade::Handler;
}  // namespace

// A feature given through SetFeature before this runs wins over the feature list. Without any
// feature the service is still set up and registered, and the component still counts as
// initialised.
engine::Routine LiveEventManagerComponent::InitialiseComponent() {
  if (!m_feature) m_feature = GameContext::FindFeature<vantrel::live_events::LiveEventsFeature>();
  if (!m_feature) engine::Log::Warning("Live events: the feature list holds no live-event feature; no event will run");
  // The service gets a plain pointer; the shared pointer in m_feature is this component's share in
  // keeping the feature alive.
  m_service.Init(m_feature.get());
  // The first registration is kept, as with the game's other single managers: a stand-in
  // registered earlier stays in charge.
  if (LiveEventService::Manager() == nullptr) LiveEventService::Register(&m_service);
  MergeConfiguration();
  m_initialised = true;
  // The skin rules are set up after this component: an event that became ready before them
  // has an empty bucket and no skin mission, and gets both once start-up is over.
  if (!vantrel::runtime::GameManagerFacade::IsInitialized()) {
    vantrel::runtime::GameManagerFacade::InitialisationComplete::Add(
        StartUpHandler::Bind<&LiveEventManagerComponent::HandleStartUpComplete>(this));
    // Remembers that the handler is registered, so that whichever comes first, the end of start-up
    // or destruction, removes it and the other does nothing.
    m_awaitingStartUp = true;
  }
  co_return;
}

void LiveEventManagerComponent::MergeConfiguration() {
  if (!m_feature) return;
  // Without a local configuration the feature is given an empty list, so it is still told that
  // nothing is configured.
  const auto* config = SharedAppConfig::LocalConfig();
  m_feature->UpdateLiveEventsConfig<YolkriseLiveEvent>(config ? config->LiveEvents : std::vector<LiveEventConfig>{});
}

void LiveEventManagerComponent::OnEnable() {
  vantrel::features::AppConfigUpdatedEvent::AddObserver(ConfigObserver::Bind<&LiveEventManagerComponent::HandleAppConfigUpdated>(this));
  LiveEventReadyMessage::AddObserver(ReadyObserver::Bind<&LiveEventManagerComponent::HandleReady>(this));
  RemoteSkinRulesAddedMessage::AddObserver(RulesObserver::Bind<&LiveEventManagerComponent::HandleRemoteSkinRules>(this));
}

void LiveEventManagerComponent::OnDisable() {
  // The observers are not stored: removal binds the same method and object again, so these three
  // lines must mirror those in OnEnable.
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(ConfigObserver::Bind<&LiveEventManagerComponent::HandleAppConfigUpdated>(this));
  LiveEventReadyMessage::RemoveObserver(ReadyObserver::Bind<&LiveEventManagerComponent::HandleReady>(this));
  RemoteSkinRulesAddedMessage::RemoveObserver(RulesObserver::Bind<&LiveEventManagerComponent::HandleRemoteSkinRules>(this));
}

void LiveEventManagerComponent::OnDestroy() {
  if (std::exchange(m_awaitingStartUp, false))
    vantrel::runtime::GameManagerFacade::InitialisationComplete::Remove(
        StartUpHandler::Bind<&LiveEventManagerComponent::HandleStartUpComplete>(this));
  // Only this component's own service is taken out; one that somebody else registered stays.
  if (LiveEventService::Manager() == &m_service) LiveEventService::Register(nullptr);
}

void LiveEventManagerComponent::Update() {
  // Checked each frame, because the passing of an end date sends no message here. The flag comes
  // first since the service has no feature before initialising.
  if (m_initialised && m_feature && m_feature->HasEventToEnd()) m_service.HandleEventState();
}

void LiveEventManagerComponent::HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent&) {
  // Before start-up the initialise routine reads the configuration itself.
  if (m_initialised) MergeConfiguration();
}

void LiveEventManagerComponent::HandleReady(const LiveEventReadyMessage&) { m_service.HandleEventState(); }

void LiveEventManagerComponent::HandleRemoteSkinRules(const RemoteSkinRulesAddedMessage&) { RebuildSkinsAndMissions(); }

void LiveEventManagerComponent::HandleStartUpComplete(vantrel::runtime::GameManagerComponent&) {
  // The flag is cleared and the handler removed before the rebuild, so this runs once and
  // OnDestroy has nothing left to remove.
  if (std::exchange(m_awaitingStartUp, false))
    vantrel::runtime::GameManagerFacade::InitialisationComplete::Remove(
        StartUpHandler::Bind<&LiveEventManagerComponent::HandleStartUpComplete>(this));
  RebuildSkinsAndMissions();
}

void LiveEventManagerComponent::RebuildSkinsAndMissions() {
  YolkriseLiveEvent* event = m_service.LiveEvent();
  // Start-up can end, or rules can arrive, while no event is running; then there is nothing to
  // rebuild.
  if (!event) return;
  event->UpdateSkinRuleBucket();
  LiveEventMissionService::RefreshLiveEventMissions();
}

}  // namespace yolkrise
