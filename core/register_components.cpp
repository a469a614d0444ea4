#include "core/register_components.hpp"

#include "core/utility/camera_stretch.hpp"
#include "engine/scene/component_registry.hpp"

namespace yolkrise::core {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Register<vantrel::runtime::CameraStretch>(); }

}  // namespace yolkrise::core
