/*
 * Turns gameplay events into progress on skin unlock rules, picked by rule type and passed to
 * SkinProgressionService. Counts are added, known totals and one-off facts are set outright, and a
 * best score only ever rises. The last argument is the save flag: in-run events such as eggs,
 * landings and destroyed blocks pass false. Init has to run before days played or purchases count;
 * the other feeds work without it.
 */
#include "economy/skins/skin_unlock_progress_feeds.hpp"

#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/logging/toast.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/skin_progression_data.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

namespace {

using T = SkinUnlockRuleType;

bool InLiveEventChallenge() { return CurrentGameType() == GameType::LiveEventChallenge; }

void Add(T type, std::int32_t amount, bool save) { SkinProgressionService::AddProgressAll(type, amount, save); }

}  // namespace

void SkinUnlockProgressFeeds::Init() {
  // Start-up counts as a fresh level, so one-level revive progress kept from an earlier session is
  // set back to zero.
  RestartGame();
  m_isInitialised = true;
}

void SkinUnlockProgressFeeds::PlayTotalDays() {
  // A load before Init leaves the daily reset untouched, so the day can still be counted by a
  // later load.
  if (!m_isInitialised) return;
  DailyFeatureResetComponent* reset = DailyFeatureResetRegistry::Find(kDailyResetName);
  if (!reset || !reset->IsDailyFeatureAvailable()) return;
  // Takes the day's availability before the progress is added; another load on the same day then
  // stops at the check above.
  reset->OnDailyFeatureRewardCollected();
  Add(T::PlayTotalDays, 1, true);
  vantrel::runtime::Toast::ShowToast("Daily Login: " + std::to_string(reset->CurrentRewardCollectionStreak()), false);
}

void SkinUnlockProgressFeeds::CheckTheLeaderboard() { Add(T::CheckLeaderboard, 1, true); }
void SkinUnlockProgressFeeds::ShareLeaderboardScore() { Add(T::ShareLeaderboardScore, 1, true); }
void SkinUnlockProgressFeeds::ChangePlayerSkin() { Add(T::ChangePlayerSkin, 1, true); }
void SkinUnlockProgressFeeds::ChangePlayerName() { Add(T::ChangePlayerName, 1, true); }
void SkinUnlockProgressFeeds::FeverModeActivated() { Add(T::EnterShootyMode, 1, false); }
void SkinUnlockProgressFeeds::UnlockPlayerSkin() { Add(T::UnlockSkins, 1, true); }
void SkinUnlockProgressFeeds::AddMiniGameEarnedCoins(std::int32_t coins) { Add(T::CollectCoinsInMiniGame, coins, true); }
void SkinUnlockProgressFeeds::PlayerCollectedLiveEventBuddyRescueKey() { Add(T::EventCollectBuddyRescueKey, 1, true); }
void SkinUnlockProgressFeeds::PlayedLiveEvent() { Add(T::EventPlayLiveEvent, 1, false); }
void SkinUnlockProgressFeeds::EventPlayerGainedScore(std::int32_t points) { Add(T::EventGainScore, points, false); }

void SkinUnlockProgressFeeds::LayEgg() {
  Add(T::LayEggs, 1, false);
  // An egg laid in a live-event challenge feeds two rule types, the general one and the event's
  // own. Landings and blocks below do the same.
  if (InLiveEventChallenge()) Add(T::EventLayEggs, 1, false);
}

void SkinUnlockProgressFeeds::PerfectLanding() {
  Add(T::GetPerfectLanding, 1, false);
  if (InLiveEventChallenge()) Add(T::EventPerfectLanding, 1, false);
}

void SkinUnlockProgressFeeds::DestroyBlock() {
  Add(T::DestroyBlocks, 1, false);
  if (InLiveEventChallenge()) Add(T::EventDestroyBlocks, 1, false);
}

void SkinUnlockProgressFeeds::PlayerScored() {
  // Set and not added, because the save file already holds the running total. With a total of 500,
  // two calls leave 500, where adding would give 1000.
  SkinProgressionService::SetProgressAll(T::ReachTotalScore, SaveFileAccessor::TotalLifetimeScore(), false);
}

void SkinUnlockProgressFeeds::RestartGame() { SkinProgressionService::SetProgressAll(T::UseReviveInOneLevel, 0, true); }

void SkinUnlockProgressFeeds::RevivePlayer() {
  // The same revive feeds a lifetime count and a per-level one that RestartGame zeroes. Two
  // revives, a restart and one more revive add 3 to the first and leave the second at 1.
  Add(T::UseRevive, 1, true);
  Add(T::UseReviveInOneLevel, 1, true);
}

void SkinUnlockProgressFeeds::EventPlayerSingleRunScore(std::int32_t score) {
  // Only a better run counts: scores of 300 and then 200 leave the progress at 300.
  SkinProgressionService::SetHigherProgressAll(T::EventSingleRunScore, score, false);
}

void SkinUnlockProgressFeeds::SetUnlockPlayerSkin(std::int32_t count) {
  // Replaces the count that UnlockPlayerSkin raises by one, since both write to the same rule
  // type.
  SkinProgressionService::SetProgressAll(T::UnlockSkins, count, true);
}

void SkinUnlockProgressFeeds::PlayerWatchedRVInSkinStore() {
  SkinProgressionService::SetProgressAll(T::WatchRVOnSkinStore, 1, true);
}

void SkinUnlockProgressFeeds::Preregister() { SkinProgressionService::SetProgressAll(T::PreRegister, 1, true); }

void SkinUnlockProgressFeeds::HandlePurchaseSucceeded(const std::string& productId) {
  // Purchases of other products, and those reported before Init, give no progress.
  if (!m_isInitialised || productId != kRemoveAdsProductId) return;
  SkinProgressionService::SetProgressAll(T::PurchaseNoAds, 1, true);
}

void SkinUnlockProgressFeeds::ReachPlaceInLeaderboard(const std::vector<LeaderboardEntryData>& rows) {
  const LeaderboardEntryData* mine = LeaderboardRankUtility::FindMyRankData(rows);
  if (!mine) return;
  const int place = mine->PlayerRankInt();
  // -1 stands for no usable place. It has to stop here, because it would pass the comparison below
  // for every rule with a positive requirement and complete them all.
  if (place == -1) return;
  const SkinUnlockRuleList* rules = SkinUnlockRuleService::FindAll(T::ReachPlaceInLeaderboard);
  if (!rules) return;
  bool completed = false;
  const SkinProgressionData* record = SaveFileAccessor::SkinProgressionData();
  // A copy: completing a rule may run nested updates.
  for (const SkinUnlockRuleHandle& rule : SkinUnlockRuleList(*rules)) {
    // A lower place is better, so RequiredProgress is the worst place that still qualifies. At
    // place 7, a rule asking for 10 is completed (10 < 7 is false) and one asking for 5 is
    // skipped. Without a save record no rule counts as already unlocked.
    if (rule->RequiredProgress < place || (record && record->IsPlayerSkinUnlock(rule->RuleID()))) continue;
    // Adds the whole requirement, not the place, so one qualifying result is enough to reach it.
    SkinProgressionService::AddProgress(rule->RuleID(), rule->RequiredProgress, true);
    completed = true;
  }
  // Changes are saved once after the loop, and not at all when no rule was completed.
  if (completed) SaveFileAccessor::SaveChanges();
}

}  // namespace yolkrise
