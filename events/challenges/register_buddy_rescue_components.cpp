/*
 * Enters the buddy-rescue manager in the registry it is given; further scene components of this
 * challenge would be registered in the same function.
 */
#include "events/challenges/register_buddy_rescue_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "events/challenges/daily_challenge_buddy_rescue_manager_component.hpp"

namespace yolkrise::events {

void RegisterBuddyRescueComponents(engine::ComponentRegistry& registry) {
  registry.Register<DailyChallengeBuddyRescueManagerComponent>();
}

}  // namespace yolkrise::events
