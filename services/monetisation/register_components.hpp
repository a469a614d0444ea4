#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::monetisation {

/// Registers the scene components of the monetisation and analytics subsystem.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::monetisation
