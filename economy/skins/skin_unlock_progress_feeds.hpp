#pragma once

#include <cstdint>
#include <string>

#include "core/facades/skin_unlock_progress_tracker.hpp"

namespace yolkrise {

/// Turns what the player does into progress on the rules of the matching type, each one
/// call of the skin progression service. Registered as the `SkinUnlockProgressTracker`.
/// Days played count only once the game manager's start-up is complete (`Init`).
class SkinUnlockProgressFeeds final : public ISkinUnlockProgress {
 public:
  static constexpr const char* kRemoveAdsProductId = "com.vantrel.yolkriseandroid.noads.p3";
  static constexpr const char* kDailyResetName = "SKIN_UNLOCKING";

  /// Start-up is complete: resets the one-level revive rules and starts counting days.
  void Init();
  void Deinit() {}
  bool IsInitialised() const { return m_isInitialised; }
  /// A "GameScene" load: one more day played, once per daily reset.
  void PlayTotalDays();

  void CheckTheLeaderboard() override;
  void ShareLeaderboardScore() override;
  void ChangePlayerSkin() override;
  void LayEgg() override;
  void PerfectLanding() override;
  void FeverModeActivated() override;
  void PlayerScored() override;
  void RestartGame() override;
  void RevivePlayer() override;
  void PlayedLiveEvent() override;
  void EventPlayerGainedScore(std::int32_t points) override;
  void EventPlayerSingleRunScore(std::int32_t score) override;
  void DestroyBlock() override;
  void ChangePlayerName() override;
  void UnlockPlayerSkin() override;
  void SetUnlockPlayerSkin(std::int32_t count) override;
  void AddMiniGameEarnedCoins(std::int32_t coins) override;
  void PlayerWatchedRVInSkinStore() override;
  void PlayerCollectedLiveEventBuddyRescueKey() override;
  void Preregister() override;
  void HandlePurchaseSucceeded(const std::string& productId) override;
  /// Completes every leaderboard-place rule whose place the player has reached.
  void ReachPlaceInLeaderboard(const std::vector<LeaderboardEntryData>& rows) override;

 private:
  bool m_isInitialised = false;
};

}  // namespace yolkrise
