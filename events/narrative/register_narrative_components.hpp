#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::narrative {

/// The passive narrative's scene components.
void RegisterNarrativeComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::narrative
