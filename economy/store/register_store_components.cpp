/*
 * Makes the skin store's types known to the engine in one call. The component classes go into the
 * registry passed in, and two further calls then register the kinds of skin content and the level
 * theme. A new store component needs its own line here to be registered with the others.
 */
#include "economy/store/register_store_components.hpp"

#include "economy/store/player_skin_store_item_ui_controller.hpp"
#include "economy/store/player_skin_store_list_ui_controller.hpp"
#include "economy/store/player_skin_store_selected_item_ui_controller.hpp"
#include "economy/store/player_skin_store_state_ui_controllers.hpp"
#include "economy/store/player_skin_store_states_ui_controller.hpp"
#include "economy/store/player_skin_store_ui_controller.hpp"
#include "economy/store/remote_skinnable_object_list.hpp"
#include "economy/store/remote_skins_manager_component.hpp"
#include "economy/store/skin_content_kinds.hpp"
#include "economy/store/skin_display_component.hpp"
#include "economy/store/skin_display_loader_component.hpp"
#include "economy/store/sprite_atlas_binding_manager.hpp"
#include "economy/store/store_controller_component.hpp"
#include "economy/store/store_item_display_component.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "gameplay/themes/level_theme.hpp"

namespace yolkrise::economy {

void RegisterStoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<RemoteSkinsManagerComponent>();
  registry.Register<RemoteSkinnableObjectList>();
  registry.Register<SpriteAtlasBindingManager>();
  registry.Register<SkinDisplayComponent>();
  registry.Register<SkinDisplayLoaderComponent>();
  registry.Register<StoreItemDisplayComponent>();
  registry.Register<StoreControllerComponent>();
  registry.Register<PlayerSkinStoreItemUIController>();
  registry.Register<PlayerSkinStoreListUIController>();
  registry.Register<PlayerSkinStoreSelectedItemUIController>();
  // The use and unlock states are registered as separate types, although
  // PlayerSkinStoreStatesUIController refers to both through PlayerSkinStoreStateUIController.
  registry.Register<UsePlayerSkinStoreStateUIController>();
  registry.Register<UnlockPlayerSkinStoreStateUIController>();
  registry.Register<PlayerSkinStoreStatesUIController>();
  // This method is also registered under a text name. The string does not follow a rename of the
  // C++ method, so whatever looks it up by name depends on it staying the same.
  registry.Register<PlayerSkinStoreUIController>().Method("HandleBackButtonPressed",
                                                          &PlayerSkinStoreUIController::HandleBackButtonPressed);
  // Neither call is given the registry: these kinds are registered apart from the components
  // above.
  RegisterSkinContentKinds();
  RegisterLevelThemeKind();
}

}  // namespace yolkrise::economy
