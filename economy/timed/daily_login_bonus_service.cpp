/*
 * Decides when the login bonus popup appears, pays its reward and closes it. Showing the popup
 * hands it three static handlers, and control returns through them: opening a box uses up the day,
 * pays and saves; collecting animates the amount already paid; closing just hides. The daily
 * reset, found by name, holds the period, while the registered manager's record holds the amount.
 * A manager must register before anything can be shown, since registering also fills the list of
 * amounts.
 */
#include "economy/timed/daily_login_bonus_service.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/sound_service.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "economy/timed/daily_login_bonus_popup_controller.hpp"
#include "economy/timed/daily_login_bonus_popup_manager_component.hpp"
#include "engine/log/log.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"

namespace yolkrise {

namespace {

// The analytics' count of app starts; the first session of an install gets no bonus.
constexpr std::string_view kSessionCountKey = "SESSION_COUNT_KEY";

// Entries of 50, 0 and 100 give the list 50, 100. Without a configuration the list is empty, which
// keeps the popup from being shown.
std::vector<std::int32_t> ConfiguredAmounts() {
  std::vector<std::int32_t> amounts;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return amounts;
  for (const DailyLoginBonusRewardConfig& entry : config->DailyLoginBonusRewards) {
    if (entry.RewardAmount < 1) {
      engine::Log::Warning("Daily login bonus: the reward amount " + std::to_string(entry.RewardAmount) +
                           " is not a coin amount; left out");
      continue;
    }
    amounts.push_back(entry.RewardAmount);
  }
  return amounts;
}

std::int32_t DailyLoginLevel() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Zero sets no real level limit, but without a configuration there are no amounts either, so the
  // popup still stays away.
  return config ? config->GameConfig.DailyLoginLevel : 0;
}

// Looked up afresh at each use because the component may come and go; callers must handle null.
DailyFeatureResetComponent* DailyReset() { return DailyFeatureResetRegistry::Find(DailyLoginBonusService::kDailyResetName); }

}  // namespace

void DailyLoginBonusService::Register(DailyLoginBonusPopupManagerComponent* manager) {
  s_manager = manager;
  // The amounts are read once per registration; a configuration that changes later takes effect at
  // the next one.
  s_rewardAmounts = vantrel::runtime::RandomPicker<std::int32_t>(ConfiguredAmounts());
}

DailyLoginBonusPopupController* DailyLoginBonusService::Popup() { return s_popup.Get(); }

void DailyLoginBonusService::Unregister(const DailyLoginBonusPopupManagerComponent* manager) {
  // A manager destroyed after its successor has registered must not clear the successor.
  if (s_manager.Get() == manager) s_manager = nullptr;
}

std::int32_t DailyLoginBonusService::RewardAmount() {
  const DailyLoginBonusPopupManagerComponent* manager = s_manager.Get();
  return manager ? manager->PersistenceFile().RewardAmount : 0;
}

void DailyLoginBonusService::SetRewardAmount(std::int32_t amount) {
  DailyLoginBonusPopupManagerComponent* manager = s_manager.Get();
  if (!manager) return;
  // The whole record is copied and written back, so the collected flag survives a change of the
  // amount.
  DailyLoginBonusPopupManagerPersistenceFile record = manager->PersistenceFile();
  record.RewardAmount = amount;
  manager->SavePersistenceFile(record);
}

bool DailyLoginBonusService::IsRewardCollected() {
  const DailyLoginBonusPopupManagerComponent* manager = s_manager.Get();
  // Without a manager nothing can be outstanding, so the answer is true.
  return !manager || manager->PersistenceFile().IsRewardCollected;
}

bool DailyLoginBonusService::CanDisplayDailyLoginBonusPopup() {
  // A missing count reads as 0 and is refused like the first session; the second session is the
  // earliest that passes.
  if (vantrel::SettingsStoreUtility::GetInt(kSessionCountKey, 0) < 2) return false;
  if (MiniGameService::IsNextLevelMinigame() && !MinigameTutorialHelper::DidUserCompleteMinigameTutorial()) return false;
  if (!CurrentUnlockedSkinsFacade::IsQueueEmpty()) return false;
  // With a configured level of 10, level 9 is refused and level 10 passes.
  if (LevelProgressionService::CurrentClassicLevel() < DailyLoginLevel()) return false;
  if (AnalyticsGameDataService::GameCount() == 0) return false;
  if (s_rewardAmounts.Count() == 0) return false;
  const DailyFeatureResetComponent* daily = DailyReset();
  return daily && daily->IsDailyFeatureAvailable();
}

void DailyLoginBonusService::DisplayDailyLoginBonusPopupIfPossible() {
  if (CanDisplayDailyLoginBonusPopup()) {
    ShowPopup();
    return;
  }
  s_events.PopupShowFailed.Raise();
}

void DailyLoginBonusService::ShowPopup() {
  DailyLoginBonusPopupController* popup = PopupService::ShowPopupWithName<DailyLoginBonusPopupController>(kPopupName);
  if (!popup) {
    // The same event covers unmet conditions and a popup that could not be created, so listeners
    // hear of either failure.
    s_events.PopupShowFailed.Raise();
    return;
  }
  // A popup shown again keeps the handlers of its first showing; they are static functions, so
  // they stay valid.
  popup->SetHandleDidDismissEventDelegateIfNeeded(&DailyLoginBonusService::HandlePopupDismissed);
  popup->SetHandleDidOpenRewardEventDelegateIfNeeded(&DailyLoginBonusService::HandleRewardOpened);
  popup->SetHandleDidCollectEventDelegateIfNeeded(&DailyLoginBonusService::HandleRewardCollected);
  s_popup = popup;
}

void DailyLoginBonusService::HandleRewardOpened() {
  DailyFeatureResetComponent* daily = DailyReset();
  // Availability is tested again because the tap comes later than the showing. A second tap in the
  // same period finds the feature collected and pays nothing.
  if (!s_manager || !daily || !daily->IsDailyFeatureAvailable()) {
    engine::Log::Warning("Daily login bonus: a box was opened with no bonus due; nothing paid");
    return;
  }
  const std::int32_t amount = s_rewardAmounts.RandomElement(0);
  // The period is used up before the coins are paid: its record is written first.
  daily->OnDailyFeatureRewardCollected();
  DailyLoginBonusPopupManagerPersistenceFile record = s_manager->PersistenceFile();
  record.RewardAmount = amount;
  // Marked as collected already here, since the coins are added just below; the amount stays only
  // for the collect button's animation.
  record.IsRewardCollected = true;
  s_manager->SavePersistenceFile(record);
  CoinUtility::AddCoins(amount);
  // Runs after the coins are added, because it copies the current count into the save.
  PersistenceService::SaveWithModifications([](SaveFile& save) { save.CoinCount = CoinUtility::CurrentCoinCount(); });
  SoundService::PlaySFX(kOpenSound, 1.0f);
  // The payment is complete by now, so a popup that has gone only misses the display.
  if (DailyLoginBonusPopupController* popup = s_popup.Get()) popup->DisplayRewardAmount(amount);
  LogManager::HandleDailyLoginBonusPopupRewardOpen();
  LogManager::HandleDailyLoginRewardCollected(amount);
}

void DailyLoginBonusService::HandleRewardCollected() {
  AnimatedCoinManager::AddCacheAnimation(kCollectCoinAnimations);
  // The amount has to be read before the next line sets it to 0, or the animation would show
  // nothing.
  GameFlowManager::HandleAddCoinsAnimation(RewardAmount(), 0.0f);
  SetRewardAmount(0);
  HidePopup();
}

// Closing after a box was opened costs no coins, as they were added at the opening; the amount
// just stays in the record until a later opening overwrites it.
void DailyLoginBonusService::HandlePopupDismissed() {
  LogManager::HandleDailyLoginBonusPopupClose();
  HidePopup();
}

void DailyLoginBonusService::HidePopup() {
  PopupService::HidePopupWithName(kPopupName, false);
  // Raised after the hide request, for collecting and closing alike, so listeners cannot tell the
  // two apart from this event.
  s_events.PopupDismissed.Raise();
}

void DailyLoginBonusService::Reset() {
  s_manager = nullptr;
  s_popup = nullptr;
  s_rewardAmounts = {};
  s_events = {};
}

namespace {

// Each test claims its bonus from a fresh start.
const engine::StaticReset kReset{&DailyLoginBonusService::Reset};

}  // namespace

}  // namespace yolkrise
