#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/facades/leaderboard_rank_utility.hpp"
#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the economy's skin-unlock rules learn from a run.
class ISkinUnlockProgress {
 public:
  virtual ~ISkinUnlockProgress() = default;
  /// The leaderboard was looked at.
  virtual void CheckTheLeaderboard() {}
  /// A leaderboard score was shared.
  virtual void ShareLeaderboardScore() {}
  /// The player changed the skin.
  virtual void ChangePlayerSkin() {}
  /// The player confirmed a name in the name-change popup.
  virtual void ChangePlayerName() {}
  /// One more laid egg (the lay-egg rules, and the event rule in a live-event challenge).
  virtual void LayEgg() = 0;
  /// One more perfect landing.
  virtual void PerfectLanding() = 0;
  /// Fever mode was entered.
  virtual void FeverModeActivated() = 0;
  /// The player scored (the lifetime-score rules).
  virtual void PlayerScored() = 0;
  /// A finished game was restarted.
  virtual void RestartGame() {}
  /// The bird was revived.
  virtual void RevivePlayer() {}
  /// A live-event game was played to its end.
  virtual void PlayedLiveEvent() {}
  /// Points scored in a live-event challenge, and the run's score after them.
  virtual void EventPlayerGainedScore(std::int32_t /*points*/) {}
  virtual void EventPlayerSingleRunScore(std::int32_t /*score*/) {}
  /// A destructible block was destroyed outside a mini-game.
  virtual void DestroyBlock() {}
  /// One more player skin owned through its rule.
  virtual void UnlockPlayerSkin() {}
  /// The number of owned player skins, at start-up.
  virtual void SetUnlockPlayerSkin(std::int32_t /*count*/) {}
  /// Coins collected in a finished mini-game level.
  virtual void AddMiniGameEarnedCoins(std::int32_t /*coins*/) {}
  /// A rewarded video watched in the skin store for a skin not in preview.
  virtual void PlayerWatchedRVInSkinStore() {}
  virtual void PlayerCollectedLiveEventBuddyRescueKey() {}
  /// The pre-registration reward was shown.
  virtual void Preregister() {}
  /// A purchase succeeded.
  virtual void HandlePurchaseSucceeded(const std::string& /*productId*/) {}
  /// A leaderboard reply arrived.
  virtual void ReachPlaceInLeaderboard(const std::vector<LeaderboardEntryData>& /*rows*/) {}
};

/// The skin-unlock progress facade of the economy; does nothing while no tracker is
/// registered.
class SkinUnlockProgressTracker {
 public:
  /// The economy registers its tracker; null unregisters it.
  static void Register(ISkinUnlockProgress* tracker) { s_tracker = tracker; }
  static void Unregister(const ISkinUnlockProgress* tracker) {
    if (s_tracker == tracker) s_tracker = nullptr;
  }
  static void CheckTheLeaderboard() {
    if (s_tracker) s_tracker->CheckTheLeaderboard();
  }
  static void ShareLeaderboardScore() {
    if (s_tracker) s_tracker->ShareLeaderboardScore();
  }
  static void ChangePlayerSkin() {
    if (s_tracker) s_tracker->ChangePlayerSkin();
  }
  static void ChangePlayerName() {
    if (s_tracker) s_tracker->ChangePlayerName();
  }

  static void LayEgg() {
    if (s_tracker) s_tracker->LayEgg();
  }
  static void PerfectLanding() {
    if (s_tracker) s_tracker->PerfectLanding();
  }
  static void FeverModeActivated() {
    if (s_tracker) s_tracker->FeverModeActivated();
  }
  static void PlayerScored() {
    if (s_tracker) s_tracker->PlayerScored();
  }
  static void RestartGame() {
    if (s_tracker) s_tracker->RestartGame();
  }
  static void RevivePlayer() {
    if (s_tracker) s_tracker->RevivePlayer();
  }
  static void PlayedLiveEvent() {
    if (s_tracker) s_tracker->PlayedLiveEvent();
  }
  static void EventPlayerGainedScore(std::int32_t points) {
    if (s_tracker) s_tracker->EventPlayerGainedScore(points);
  }
  static void EventPlayerSingleRunScore(std::int32_t score) {
    if (s_tracker) s_tracker->EventPlayerSingleRunScore(score);
  }
  static void DestroyBlock() {
    if (s_tracker) s_tracker->DestroyBlock();
  }
  static void UnlockPlayerSkin() {
    if (s_tracker) s_tracker->UnlockPlayerSkin();
  }
  static void SetUnlockPlayerSkin(std::int32_t count) {
    if (s_tracker) s_tracker->SetUnlockPlayerSkin(count);
  }
  static void AddMiniGameEarnedCoins(std::int32_t coins) {
    if (s_tracker) s_tracker->AddMiniGameEarnedCoins(coins);
  }
  static void PlayerWatchedRVInSkinStore() {
    if (s_tracker) s_tracker->PlayerWatchedRVInSkinStore();
  }
  static void PlayerCollectedLiveEventBuddyRescueKey() {
    if (s_tracker) s_tracker->PlayerCollectedLiveEventBuddyRescueKey();
  }
  static void Preregister() {
    if (s_tracker) s_tracker->Preregister();
  }
  static void HandlePurchaseSucceeded(const std::string& productId) {
    if (s_tracker) s_tracker->HandlePurchaseSucceeded(productId);
  }
  static void ReachPlaceInLeaderboard(const std::vector<LeaderboardEntryData>& rows) {
    if (s_tracker) s_tracker->ReachPlaceInLeaderboard(rows);
  }

 private:
  static inline vantrel::runtime::StaticSlot<ISkinUnlockProgress*> s_tracker;
};

}  // namespace yolkrise
