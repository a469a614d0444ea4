#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::events {

/// The live events' and the daily challenges' scene components.
void RegisterEventComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::events
