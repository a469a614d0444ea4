#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::ui {

/// Registers the components of the UI shell that scene data names, and the inline sprites
/// of the default font.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::ui
