#pragma once

#include <memory>

#include "core/features/app_config_updated_event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/remote_skin_rules_added_message.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "gameplay/facades/live_event_ready_message.hpp"

namespace vantrel::live_events {
class LiveEventsFeature;
}
namespace vantrel::runtime {
class GameManagerComponent;
}

namespace yolkrise {

/// Connects the live-event feature to the game at start-up and keeps it in step: registers
/// the game's live-event service, feeds the feature the configured events (again whenever a
/// configuration arrives), starts an event once it is ready, and rebuilds the event's skin
/// bucket and missions when remote skin rules arrive.
class LiveEventManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                  public vantrel::runtime::IGameComponent,
                                  public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("LiveEventManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::LiveEventManager;
  }

  /// The feature to run; without one the application's feature list is asked at start-up.
  void SetFeature(std::shared_ptr<vantrel::live_events::LiveEventsFeature> feature) { m_feature = std::move(feature); }
  YolkriseLiveEventService& Service() { return m_service; }
  bool IsInitialised() const { return m_initialised; }

  template <class V>
  friend void Fields(V&, LiveEventManagerComponent&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// An event whose time is over ends by itself, whichever screen is up.
  void Update() override;

 private:
  void MergeConfiguration();
  void HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent& message);
  void HandleReady(const LiveEventReadyMessage& message);
  void HandleRemoteSkinRules(const RemoteSkinRulesAddedMessage& message);
  void HandleStartUpComplete(vantrel::runtime::GameManagerComponent& manager);
  void RebuildSkinsAndMissions();

  std::shared_ptr<vantrel::live_events::LiveEventsFeature> m_feature;
  YolkriseLiveEventService m_service;
  bool m_initialised = false;
  bool m_awaitingStartUp = false;
};

}  // namespace yolkrise
