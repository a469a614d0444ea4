/*
 * Swaps what stands under the chosen skin: both states are hidden, a frame passes, and then
 * EquippedSkinHelper::IsUsable picks which one returns.
 */
#include "economy/store/player_skin_store_states_ui_controller.hpp"

#include "economy/store/equipped_skin_helper.hpp"

namespace yolkrise {

engine::Routine PlayerSkinStoreStatesUIController::SetSeletedItem(PlayerSkinStoreItemHandle item) {
  if (PlayerSkinStoreStateUIController* state = m_useState.Get()) state->SetActive(false);
  if (PlayerSkinStoreStateUIController* state = m_unlockState.Get()) state->SetActive(false);
  co_await engine::NextFrame();
  // A null item ends here, with both states left hidden.
  if (!item) co_return;
  PlayerSkinStoreStateUIController* state = EquippedSkinHelper::IsUsable(*item) ? m_useState.Get() : m_unlockState.Get();
  if (!state) co_return;
  // The state takes in the item before it becomes active.
  state->OnItemSelected(*item);
  state->SetActive(true);
}

void PlayerSkinStoreStatesUIController::HandleWatchRVFailed() {
  if (PlayerSkinStoreStateUIController* state = m_unlockState.Get()) state->OnWatchRVFailed();
}

}  // namespace yolkrise
