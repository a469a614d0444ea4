#include "events/register_event_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "events/challenges/daily_challenge_manager_component.hpp"
#include "events/liveevents/event_progress_update_handler.hpp"
#include "events/liveevents/live_event_manager_component.hpp"
#include "events/liveevents/live_event_mission_manager_component.hpp"

namespace yolkrise::events {

void RegisterEventComponents(engine::ComponentRegistry& registry) {
  registry.Register<DailyChallengeManagerComponent>();
  registry.Register<LiveEventManagerComponent>();
  registry.Register<LiveEventMissionManagerComponent>();
  registry.Register<EventProgressUpdateHandler>();
}

}  // namespace yolkrise::events
