#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::economy {

/// Registers the skin store's components and the asset kinds of skin content.
void RegisterStoreComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::economy
