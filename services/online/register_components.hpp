#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::online {

/// Registers the scene components of the online services.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::online
