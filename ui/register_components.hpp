#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::ui {

/// Registers the components of the UI shell that scene data names.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::ui
