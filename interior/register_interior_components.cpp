#include "interior/register_interior_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "interior/camera/pan_camera.hpp"
#include "interior/house/house_progression_controller.hpp"
#include "interior/house/house_progression_manager_component.hpp"
#include "interior/rooms/interior_manager_component.hpp"

namespace yolkrise::interior {

void RegisterInteriorComponents(engine::ComponentRegistry& registry) {
  registry.Register<InteriorManagerComponent>();
  registry.Register<HouseProgressionManagerComponent>();
  registry.Register<HouseProgressionController>();
  registry.Register<HousePlayerStartPosition>();
  registry.Register<PanCamera>();
}

}  // namespace yolkrise::interior
