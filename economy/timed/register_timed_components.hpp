#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::economy {

/// Registers the daily resets and cooldowns that scene data names.
void RegisterTimedComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::economy
