/*
 * Carries out what a remote notification asks for, in a fixed order: the scene gets the
 * destination, then coins are granted and saved, then the live event may be forced. The coin
 * amount passes through one bounding function before it reaches the player's balance.
 */
#include "gameplay/flow/notification_rewards.hpp"

#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/facades/remote_notification_payload.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/scene_screens.hpp"
#include "gameplay/screens/title_screen_view.hpp"

namespace yolkrise {

namespace {

constexpr std::int32_t kCoinsPerAnimatedCoin = 5;
constexpr const char* kLiveEventPopup = "LiveEvent";

}  // namespace

void NotificationRewards::HandleNotificationData(const RemoteNotificationPayload& payload) {
  if (IGameScene* scene = GameFlowManager::GameScene()) scene->HandleNotificationDestination(payload.OpenDestination);
  GrantNotificationCoins(payload.CoinReward);
  HandleNotificationLiveEvent(payload.DidForcePlayLiveEvent);
}

std::int32_t NotificationRewards::NotificationCoinsGranted(std::int64_t amount) {
  // Compared while still 64 bits wide, so a huge amount cannot wrap into a plausible one in the
  // casts below. Up to the maximum it passes whole, above that it is cut to the maximum, and a
  // negative or absurd one gives 0.
  if (amount < 0 || amount > GameFlowManager::AbsurdNotificationCoins) {
    vantrel::runtime::LogUtility::Warning("Notification coins: {0} is no sane reward; none are granted.", amount);
    return 0;
  }
  if (amount > GameFlowManager::MaxNotificationCoins) {
    vantrel::runtime::LogUtility::Warning("Notification coins: {0} is more than {1}; {1} are granted.", amount,
                                          GameFlowManager::MaxNotificationCoins);
    return static_cast<std::int32_t>(GameFlowManager::MaxNotificationCoins);
  }
  return static_cast<std::int32_t>(amount);
}

void NotificationRewards::GrantNotificationCoins(std::int64_t amount) {
  if (const std::int32_t coins = NotificationCoinsGranted(amount); coins > 0) {
    GameFlowManager::AddCoins(coins);
    // Integer division: 12 coins animate as 2, and 4 coins animate as 0 though all 4 are added.
    AnimatedCoinManager::AddCacheAnimation(coins / kCoinsPerAnimatedCoin);
    GameFlowManager::HandleAddCoinsAnimation(coins, 0.0f);
  }
  // Stands outside the condition, so a save is made even when no coins were granted.
  SaveFileAccessor::SaveChanges();
}

void NotificationRewards::HandleNotificationLiveEvent(bool forcePlay) {
  if (!forcePlay) return;
  // The live-event popup reads the forced display when it next shows (at once when an event
  // is running).
  vantrel::SettingsStoreUtility::SetBool(LiveEventService::kForcePlayEventKey, true);
  if (LiveEventService::IsActive()) PopupService::ShowPopupWithName(kLiveEventPopup);
}

}  // namespace yolkrise
