/*
 * Fills the registry it is handed with the core's component types, one Register call for each.
 * Only ConfigManagerComponent goes further and chains Method calls on the result, tying a quoted
 * name to a member function. Scene data depends on that quoted text, so renaming the C++ function
 * alone leaves the binding as it was, while changing the text breaks it.
 */
#include "core/register_components.hpp"

#include "core/config/config_manager_component.hpp"
#include "core/effects/particles_component.hpp"
#include "core/game_events/game_event_listener_component.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/scene_loading/initial_scene_load_manager.hpp"
#include "core/scene_loading/loading_scene_manager_component.hpp"
#include "core/scene_loading/loading_visualiser_canvas_component.hpp"
#include "core/scene_loading/progress_bar_component.hpp"
#include "core/security/security_manager_component.hpp"
#include "core/skins/skinnable_component_2d.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "core/startup/game_context.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "core/device/device_button_component.hpp"
#include "core/device/device_manager_component.hpp"
#include "core/utility/camera_stretch.hpp"
#include "core/version/application_version_change_manager.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"

namespace yolkrise::core {

void RegisterComponents(engine::ComponentRegistry& registry) {
  using namespace vantrel::runtime;
  // The using directive makes vantrel::runtime names visible as if they stood at global scope. A
  // type of the same name declared in yolkrise would therefore hide the vantrel::runtime one
  // without a compile error; qualify the name if that ever happens.
  registry.Register<GameContext>();
  registry.Register<YolkriseGameManagerComponent>();
  registry.Register<SecurityManagerComponent>();
  registry.Register<PersistenceManagerComponent>();
  // Scene data binds the flights' two game events to these.
  registry.Register<vantrel::ConfigManagerComponent>()
      .Method("OnFlightsSuccess", &vantrel::ConfigManagerComponent::OnFlightsSuccess)
      .Method("OnFlightsFail", &vantrel::ConfigManagerComponent::OnFlightsFail);
  registry.Register<GameEventListenerComponent>();
  registry.Register<CameraStretch>();
  registry.Register<LoadingSceneManagerComponent>();
  registry.Register<LoadingVisualiserCanvasComponent>();
  registry.Register<ProgressBarComponent>();
  registry.Register<InitialSceneLoadManager>();
  registry.Register<ApplicationVersionChangeManager>();
  registry.Register<yolkrise::ParticlesComponent>();
  registry.Register<SkinnableDisplayComponent>();
  registry.Register<SkinnableComponent2D>();
  // The directive covers vantrel::runtime alone, so types from vantrel::device carry their full
  // name.
  registry.Register<vantrel::device::DeviceManagerComponent>();
  registry.Register<vantrel::device::DeviceButtonComponent>();
}

}  // namespace yolkrise::core
