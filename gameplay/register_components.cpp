/*
 * Runs the four group registrations in turn on one registry, so a single call covers all the
 * groups.
 */
#include "gameplay/register_components.hpp"

#include "gameplay/register_component_groups.hpp"

namespace yolkrise::gameplay {

void RegisterComponents(engine::ComponentRegistry& registry) {
  RegisterLevelComponents(registry);
  RegisterViewComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterWorldComponents(registry);
}

}  // namespace yolkrise::gameplay
