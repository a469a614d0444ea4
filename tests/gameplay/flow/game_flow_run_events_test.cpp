/*
 * Raises the run's reports by hand and checks how the game flow passes them on to sound, skin
 * progress, live-event missions, coins, fever mode and analytics. No level is played: the fixture
 * sets a config, registers one recorder for four services and starts a fever-mode manager in an
 * otherwise empty world. The game type and the counters are static, so a test sets or resets the
 * ones it relies on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/facades/sound_service.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace {

using yolkrise::AnalyticsGameDataService;
using yolkrise::FeverModeUtility;
using yolkrise::GameFlowManager;
using yolkrise::GameType;
using yolkrise::RunReports;

// One object stands in for all four services, so their calls land in a single list and the order
// between services can be checked. Methods with empty bodies keep calls that no test looks at out
// of that list.
struct Recorder : yolkrise::ISoundManager, yolkrise::ISkinUnlockProgress, yolkrise::ILiveEventMissions, yolkrise::ICoinManager {
  std::vector<std::string> calls;
  int coins = 0;
  bool ContainsKey(std::string_view) const override { return true; }
  // The volume is cut to four characters: 0.75 is printed as 0.750000 and recorded as 0.75.
  void PlaySFX(std::string_view key, float volume) override { calls.push_back(std::string(key) + "@" + std::to_string(volume).substr(0, 4)); }
  void ResetBGMToMainBGM(float) override {}
  void LayEgg() override { calls.push_back("LayEgg"); }
  void PerfectLanding() override { calls.push_back("SkinPerfectLanding"); }
  void FeverModeActivated() override { calls.push_back("SkinFeverModeActivated"); }
  void PlayerScored() override {}
  void OnPlayerLayEgg() override {}
  void OnPlayerPerfectLanding() override { calls.push_back("EventPerfectLanding"); }
  std::int32_t CurrentCoinCount() const override { return coins; }
  // Coins change the balance alone and are not listed, so they do not disturb comparisons of the
  // calls.
  void AddCoins(std::int32_t amount) override { coins += amount; }
  void SubtractCoins(std::int32_t amount) override { coins -= amount; }
  void SetCoins(std::int32_t count) override { coins = count; }
};

class GameFlowRunEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto config = std::make_shared<yolkrise::SharedAppConfig>();
    // With a count of 2 the first perfect landing leaves the meter at 1 and the second sets off
    // fever mode.
    config->GameConfig.ShootyModeTriggerCount = 2;
    config->GameConfig.ShootyModeDuration = 5.0f;
    // Set before the manager is made, so the values are in place when its initialising routine
    // runs.
    vantrel::AppConfigHolder::SetConfig(std::move(config));
    yolkrise::SoundService::Register(&recorder);
    yolkrise::SkinUnlockProgressTracker::Register(&recorder);
    yolkrise::LiveEventMissionService::Register(&recorder);
    yolkrise::CoinUtility::Register(&recorder);
    auto& manager = world.CreateGameObject("FeverMode").AddComponent<yolkrise::FeverModeManagerComponent>();
    // No test steps the world, so what the tests need from this routine has to be done by the time
    // it returns here.
    manager.StartRoutine(manager.InitialiseComponent());
  }

  // Declared before the world, so the recorder is still there while the world is destroyed.
  Recorder recorder;
  engine::World world;
};

TEST_F(GameFlowRunEventsTest, PerfectLandingsFillTheMeterUntilFeverModeThenCountNothing) {
  GameFlowManager::SetGameType(GameType::LiveEventChallenge);
  RunReports::PlayerFeverIncrement.Raise();
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTriggerCount(), 1);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"SFX_InGame_Perfect@0.75", "SkinPerfectLanding", "EventPerfectLanding"}));

  recorder.calls.clear();
  RunReports::PlayerFeverIncrement.Raise();
  EXPECT_TRUE(FeverModeUtility::IsFeverModeActive());
  // The activation is reported ahead of anything else this landing causes; the calls after it are
  // not checked.
  EXPECT_EQ(recorder.calls.front(), "SkinFeverModeActivated");
  EXPECT_EQ(AnalyticsGameDataService::AnalyticsGameData().PerfectLandings, 2);

  recorder.calls.clear();
  // A landing while fever mode is active makes no sound, reports no progress and leaves the
  // analytics at 2.
  RunReports::PlayerFeverIncrement.Raise();
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(AnalyticsGameDataService::AnalyticsGameData().PerfectLandings, 2);
}

TEST_F(GameFlowRunEventsTest, TheGameTypeIsMirroredIntoTheAnalyticsAndCoinsAreCounted) {
  GameFlowManager::SetGameType(GameType::MiniGame);
  EXPECT_EQ(AnalyticsGameDataService::CurrentGameType(), GameType::MiniGame);
  EXPECT_EQ(yolkrise::CurrentGameType(), GameType::MiniGame);
  RunReports::CoinCollected.Raise();
  RunReports::CoinCollected.Raise();
  EXPECT_EQ(recorder.coins, 2);
  // Each coin goes both to the wallet and to the run's own count, which is the one a new game
  // clears.
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, 2);

  // A new game begins the run's counts afresh; the checkpoint carries over.
  GameFlowManager::AnalyticsGameData().Checkpoint = 3;
  AnalyticsGameDataService::GameDidStart();
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, 0);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().Checkpoint, 3);
}

TEST_F(GameFlowRunEventsTest, TheFlowTakesEachReportOnceHoweverOftenItIsReset) {
  // If a reset added its handlers again without dropping the old ones, the single reports below
  // would be counted more than once.
  GameFlowManager::Reset();
  GameFlowManager::Reset();
  RunReports::EnemyEncountered.Raise();
  RunReports::CoinCollected.Raise();
  EXPECT_EQ(GameFlowManager::EncounteredEnemyCount(), 1);
  EXPECT_EQ(recorder.coins, 1);

  // Outside a mini-game an enemy's death counts no mini-game kill.
  GameFlowManager::SetGameType(GameType::Normal);
  RunReports::EnemyDied.Raise(engine::Vec3{});
  EXPECT_EQ(GameFlowManager::MiniGameDefeatedEnemyCount(), 0);
  GameFlowManager::SetGameType(GameType::MiniGame);
  RunReports::EnemyDied.Raise(engine::Vec3{});
  EXPECT_EQ(GameFlowManager::MiniGameDefeatedEnemyCount(), 1);

  // A reset puts the run's counters back.
  GameFlowManager::Reset();
  EXPECT_EQ(GameFlowManager::EncounteredEnemyCount(), 0);
  EXPECT_EQ(GameFlowManager::MiniGameDefeatedEnemyCount(), 0);
  // The game type is cleared too, so it has to be set again after a reset.
  EXPECT_EQ(yolkrise::CurrentGameType(), GameType::Unset);
}

}  // namespace
