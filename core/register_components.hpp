#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::core {

/// Registers the components of the application core that scene data names.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::core
