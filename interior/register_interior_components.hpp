#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::interior {

/// The interior rooms' and the house progression's scene components.
void RegisterInteriorComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::interior
