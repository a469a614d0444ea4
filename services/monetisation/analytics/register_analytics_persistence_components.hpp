#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::monetisation {

/// Registers the analytics persistence and game statistics components that scene data
/// names, and installs a fresh game statistics service.
void RegisterAnalyticsPersistenceComponents(engine::ComponentRegistry& registry);
/// Uninstalls the game statistics service.
void UnregisterAnalyticsPersistence();

}  // namespace yolkrise::monetisation
