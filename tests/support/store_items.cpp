/*
 * Finds the skin store's list controller in the world and collects the toggles under its object,
 * or nothing without a controller.
 */
#include "tests/support/store_items.hpp"

#include "economy/store/player_skin_store_list_ui_controller.hpp"

namespace yolkrise::testing {

std::vector<engine::ui::Toggle*> StoreItemToggles(engine::World& world) {
  auto* list = world.FindObjectOfType<PlayerSkinStoreListUIController>();
  if (!list) return {};
  return list->GetGameObject().GetComponentsInChildren<engine::ui::Toggle>();
}

}  // namespace yolkrise::testing
