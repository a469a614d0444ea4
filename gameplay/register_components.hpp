#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::gameplay {

/// Registers the components of the core game that scene data names.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::gameplay
