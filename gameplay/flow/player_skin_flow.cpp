/*
 * Applies a skin key to the running game and writes it to the save. Displaying a skin changes the
 * bird and the saved current key, while equipping also passes the key to the eggs and the log and
 * informs the unlock tracker. Buying unlocks the item and takes its price without equipping it, so
 * the equip is a separate call.
 */
#include "gameplay/flow/player_skin_flow.hpp"

#include <string>

#include "core/facades/coin_utility.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"
#include "core/skins/player_skin_store_item.hpp"
#include "core/skins/player_skin_equipped_message.hpp"
#include "core/skins/skin_store_prices.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"

namespace yolkrise {

void PlayerSkinFlow::ChangePlayerSkinDisplay(const std::string& skinKey) {
  GameplayManagerComponent::Instance()->ChangePlayerSkin(skinKey, false);
  SaveFileAccessor::SetCurrentPlayerSkinKey(skinKey);
  PersistenceService::SaveWithModifications(
      [&skinKey](SaveFile& save) { save.SkinProgressionData.CurrentPlayerSkin = skinKey; });
}

void PlayerSkinFlow::EquipSkin(const std::string& skinKey) {
  SaveFileAccessor::SetCurrentPlayerSkinKey(skinKey);
  // A previewed skin does not replace the recent full unlock. Without progression data this step
  // is skipped and the rest of the equip still runs.
  if (!SkinProgressionService::IsSkinIDInPreview(skinKey))
    if (SkinProgressionData* progression = SaveFileAccessor::SkinProgressionData())
      progression->RecentEquippedFullUnlockSkin = skinKey;
  EggPoolUtility::ChangeEggSkins(skinKey);
  LogManager::HandleSkinChange(skinKey);
  SkinUnlockProgressTracker::ChangePlayerSkin();
  SaveFileAccessor::SaveChanges();
}

void PlayerSkinFlow::EquipSkinStoreItem(const IPlayerSkinStoreItem& item) {
  EquipSkin(item.PlayerSkinStoreItemKey());
  // Sent after EquipSkin returns, so observers hear of the change once the key is set and
  // SaveChanges has been called.
  vantrel::observing::ObserverHub::NotifyObservers(PlayerSkinEquippedMessage{});
}

bool PlayerSkinFlow::TryPurchaseSkinWithCoins(IPlayerSkinStoreItem& item) {
  const std::int32_t cost = SkinStorePrice(item);
  // An exact balance is enough: at a price of 500, 500 coins pass and 499 return false before
  // anything changes.
  if (CoinUtility::CurrentCoinCount() < cost) return false;
  item.UnlockPlayerSkin(true, false, true);
  CoinUtility::SubtractCoins(cost);
  // Read after the subtraction, so the reduced balance is what gets saved.
  PersistenceService::SaveWithModifications([](SaveFile& save) { save.CoinCount = CoinUtility::CurrentCoinCount(); });
  LogManager::HandleSkinPurchase(item.PlayerSkinStoreItemKey(), cost);
  return true;
}


}  // namespace yolkrise
