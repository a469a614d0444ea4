#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the engine's components that scene data names.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace engine
