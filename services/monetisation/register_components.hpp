#pragma once

namespace engine {
class ComponentRegistry;
}

namespace yolkrise::monetisation {

/// Registers the components of the advert and purchase layers that scene data names.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace yolkrise::monetisation
