#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::devtools {

/// Registers the developer tools' component types and the handlers their scene buttons name.
void RegisterDevToolComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::devtools
