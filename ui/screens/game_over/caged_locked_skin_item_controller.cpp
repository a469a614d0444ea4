/*
 * Switches the cage and the skin picture on and off separately, and keeps the key of the skin that
 * the picture stands for.
 */
#include "ui/screens/game_over/caged_locked_skin_item_controller.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

void CagedLockedSkinItemController::ShowCageLock(bool shown) {
  if (engine::ui::Image* cage = m_cageLockImage.Get()) cage->GetGameObject().SetActive(shown);
}

void CagedLockedSkinItemController::ShowLockedSkinImage(bool shown) {
  if (engine::ui::Image* skin = m_lockedSkinImage.Get()) skin->GetGameObject().SetActive(shown);
}

void CagedLockedSkinItemController::ChangeLockedSkinImage(const std::string& skinKey) {
  const engine::ui::Image* skin = m_lockedSkinImage.Get();
  // The picture also counts as hidden when a parent object is off; the earlier key then stays.
  if (skin && skin->GetGameObject().ActiveInHierarchy()) m_shownSkinKey = skinKey;
}

}  // namespace yolkrise
