#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::economy {

/// Registers the coin manager and the animated coins that scene data names.
void RegisterCoinComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::economy
