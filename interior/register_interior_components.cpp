/*
 * Hands the interior's scene component types, house progression included, to the engine's
 * component registry in one pass. The screen and the popups also register their button handlers,
 * each under a text name, on the entry that their Register call returns.
 */
#include "interior/register_interior_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/field_binder.hpp"
#include "interior/camera/pan_camera.hpp"
#include "interior/house/house_progression_controller.hpp"
#include "interior/house/house_progression_manager_component.hpp"
#include "interior/rooms/interior_furniture_controller.hpp"
#include "interior/rooms/interior_furniture_ui_controller.hpp"
#include "interior/rooms/interior_manager_component.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/rooms/room_character_controller.hpp"
#include "interior/rooms/room_character_ui_controller.hpp"
#include "interior/scene/interior_room_assembler.hpp"
#include "interior/scene/interior_scene_manager.hpp"
#include "interior/screen/interior_popups.hpp"
#include "interior/screen/interior_rooms_screen.hpp"

namespace yolkrise::interior {

// Writes only into the registry it is given and keeps no reference to it, so the registry stays
// the caller's.
void RegisterInteriorComponents(engine::ComponentRegistry& registry) {
  registry.Register<InteriorManagerComponent>();
  registry.Register<HouseProgressionManagerComponent>();
  registry.Register<HouseProgressionController>();
  registry.Register<HousePlayerStartPosition>();
  registry.Register<PanCamera>();
  registry.Register<InteriorFurnitureUIController>();
  registry.Register<InteriorFurnitureController>();
  registry.Register<InteriorRoomController>();
  registry.Register<RoomCharacterController>();
  registry.Register<RoomCharacterUIController>();
  registry.Register<InteriorRoomAssembler>();
  registry.Register<InteriorSceneManager>();
  // The compiler checks the member pointer but not the text beside it, so renaming a handler means
  // changing the string by hand as well.
  registry.Register<InteriorRoomsScreen>()
      .Method("OnCoinsRVButtonTapped", &InteriorRoomsScreen::OnCoinsRVButtonTapped)
      .Method("OnExitButtonTapped", &InteriorRoomsScreen::OnExitButtonTapped);
  registry.Register<InteriorRoomsTutorialPopupController>()
      .Method("OnUpgradeButtonPressed", &InteriorRoomsTutorialPopupController::OnUpgradeButtonPressed);
  // This popup and the next both use the name OnCloseButtonPressed; each name is attached to its
  // own type's entry and leads to that type's method.
  registry.Register<InteriorRoomOptInPopupController>()
      .Method("OnCloseButtonPressed", &InteriorRoomOptInPopupController::OnCloseButtonPressed);
  registry.Register<RoomCompletePopupController>()
      .Method("OnCloseButtonPressed", &RoomCompletePopupController::OnCloseButtonPressed);
}

}  // namespace yolkrise::interior
