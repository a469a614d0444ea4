/*
 * Registers the passive narrative manager's component type with the engine's registry, which the
 * caller passes in and keeps owning.
 */
#include "events/narrative/register_narrative_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "events/narrative/passive_narrative_manager_component.hpp"

namespace yolkrise::narrative {

void RegisterNarrativeComponents(engine::ComponentRegistry& registry) {
  registry.Register<PassiveNarrativeManagerComponent>();
}

}  // namespace yolkrise::narrative
