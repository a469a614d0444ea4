#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::economy {

/// Registers the daily resets, cooldowns and the daily login bonus that scene data names.
void RegisterTimedComponents(engine::ComponentRegistry& registry);

/// Puts the daily login bonus in its place of the post-game chain.
void InstallTimedChainSteps();

}  // namespace yolkrise::economy
