/*
 * Plays short runs of the game and checks the numbers kept about them: games in the record and
 * today, the seconds of the current game, and the days played. Tests count through static
 * services, and StartStatistics puts components in a world behind those services. A new day or a
 * restart is played by pinning the clock, closing the run in the background and calling
 * StartStatistics again, so that what was saved is read back. The daily resets compare days, so
 * the clock has to be moved before the run or call that should notice it.
 */
#include <gtest/gtest.h>

#include "core/facades/days_of_playing_manager.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_identity_component.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "services/monetisation/analytics/analytics_game_data_adapter.hpp"
#include "services/monetisation/analytics/analytics_game_played_today.hpp"
#include "services/monetisation/analytics/analytics_persistence_manager_adapter_component.hpp"
#include "services/monetisation/analytics/days_of_playing_manager_component.hpp"
#include "tests/economy/timed/timed_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using vantrel::runtime::PrefsWrapper;
using yolkrise::AnalyticsGameDataService;
using yolkrise::AnalyticsGamePlayedToday;
using yolkrise::DailyFeatureResetComponent;
using yolkrise::testing::SetField;

class GameStatisticsTest : public yolkrise::testing::TimedFixture {
 protected:
  // Installed before any run begins, so the static game data service already has its adapter when
  // the first component starts.
  GameStatisticsTest() { yolkrise::AnalyticsGameDataAdapter::Install(); }

  /// A run with the analytics record, a days-of-playing reset and the games-today counter.
  void StartStatistics() {
    StartRun();
    auto& adapter = world->CreateGameObject("AnalyticsPersistence").AddComponent<yolkrise::AnalyticsPersistenceManagerAdapterComponent>();
    adapter.StartRoutine(adapter.InitialiseComponent());
    // Made before the identity that points to it. The days-of-playing component gets no reset of
    // its own here, so keep the order reset, identity, component.
    daysReset = &AddDaily("DAYS_OF_PLAYING", "DAYS_OF_PLAYING_DATA");
    Add<yolkrise::DailyFeatureResetIdentityCompnent>("Identity", [&](auto& c) {
      SetField(c, "_Component", engine::Ref<DailyFeatureResetComponent>(daysReset));
    });
    days = &world->CreateGameObject("DaysOfPlaying").AddComponent<yolkrise::DaysOfPlayingManagerComponent>();
    days->StartRoutine(days->InitialiseComponent());
    // A second reset with its own name and key. Sharing the first would let the games counter use
    // up the day that the days-of-playing count still needs.
    todayReset = &AddDaily("GAMES_TODAY", "GAMES_TODAY_DATA");
    auto& today = Add<AnalyticsGamePlayedToday>("GamesToday", [&](AnalyticsGamePlayedToday& c) {
      SetField(c, "_DailyResetComponent", engine::Ref<DailyFeatureResetComponent>(todayReset));
    });
    today.StartRoutine(today.InitialiseComponent());
  }
  // The key sets where a reset keeps its data, so two resets in one run need different keys.
  DailyFeatureResetComponent& AddDaily(const std::string& name, const std::string& key) {
    return Add<DailyFeatureResetComponent>(name, [&](DailyFeatureResetComponent& c) {
      SetField(c, "_UseLocalTime", true);
      SetField(c, "_Name", name);
      SetField(c, "_DailyFeatureDataKey", key);
    });
  }

  /// The app goes to the background and is closed there.
  void CloseInBackground() {
    world->SendApplicationPause(true);
    Step(2);
  }

  // Belongs to the world and is set anew by each StartStatistics, so after a restart read it again
  // and do not keep an old copy.
  DailyFeatureResetComponent* daysReset = nullptr;
  DailyFeatureResetComponent* todayReset = nullptr;
  yolkrise::DaysOfPlayingManagerComponent* days = nullptr;
};

TEST_F(GameStatisticsTest, AGameStartCountsTheGameInTheRecordAndToday) {
  StartStatistics();
  EXPECT_EQ(AnalyticsGameDataService::GameCount(), 0);
  AnalyticsGameDataService::GameDidStart();
  AnalyticsGameDataService::GameDidStart();
  EXPECT_EQ(AnalyticsGameDataService::GameCount(), 2);
  EXPECT_EQ(AnalyticsGamePlayedToday::GamesPlayedToday(), 2);
  // The default of -1 tells a missing setting from a saved count. The setting is right at once,
  // while the record's file is read after two more steps.
  EXPECT_EQ(PrefsWrapper::GetInt(AnalyticsGamePlayedToday::kSettingsKey, -1), 2);
  Step(2);
  EXPECT_EQ(yolkrise::PersistenceService::Load<yolkrise::AnalyticsPersistenceFile>("ANALYTICS_PERSISTENCE_FILE").GameCount, 2);
}

TEST_F(GameStatisticsTest, TheGameDurationIsTheSecondsPartOfTheGamesLength) {
  StartStatistics();
  EXPECT_EQ(AnalyticsGameDataService::CurrentGameDuration(), 0);  // before the first game
  AnalyticsGameDataService::GameDidStart();
  // 125 seconds at sixty frames each, or 2 minutes and 5 seconds. The minutes are dropped, so the
  // duration reads 5 and not 125.
  Step(125 * 60);
  EXPECT_EQ(AnalyticsGameDataService::CurrentGameDuration(), 5);
  AnalyticsGameDataService::GameDidStart();
  // A new start measures from itself, so the earlier game's time is gone.
  EXPECT_EQ(AnalyticsGameDataService::CurrentGameDuration(), 0);
}

TEST_F(GameStatisticsTest, TodaysGamesStartAtZeroOnlyAtTheFirstStartUpOfANewDay) {
  // The count goes 1 on day 10, is still 1 after a restart three hours later, then 2, then 3 on
  // day 11 without a restart, and 0 after the restart that follows.
  PinUtc(Utc(10, 9, 0, 0));
  StartStatistics();
  AnalyticsGameDataService::GameDidStart();
  CloseInBackground();
  Advance(3h);  // the same day
  StartStatistics();
  EXPECT_EQ(AnalyticsGamePlayedToday::GamesPlayedToday(), 1);
  AnalyticsGameDataService::GameDidStart();
  PinUtc(Utc(11, 1, 0, 0));  // past midnight without a restart: still yesterday's count
  AnalyticsGameDataService::GameDidStart();
  EXPECT_EQ(AnalyticsGamePlayedToday::GamesPlayedToday(), 3);
  CloseInBackground();
  StartStatistics();
  EXPECT_EQ(AnalyticsGamePlayedToday::GamesPlayedToday(), 0);
  EXPECT_FALSE(daysReset->FeatureData().DidCollectReward);  // the counter took its own day, not this one
}

TEST_F(GameStatisticsTest, ADayOfPlayingIsAddedOncePerDay) {
  PinUtc(Utc(10, 9, 0, 0));
  StartStatistics();
  EXPECT_EQ(AnalyticsGameDataService::DaysOfPlaying(), 0);
  vantrel::analytics::DaysOfPlayingManager::UpdateDaysOfPlaying();
  // The second call on the same day changes nothing, so callers may repeat it freely.
  vantrel::analytics::DaysOfPlayingManager::UpdateDaysOfPlaying();
  EXPECT_EQ(AnalyticsGameDataService::DaysOfPlaying(), 1);
  CloseInBackground();
  // Day 11 is skipped and the count goes from 1 to 2: it holds the days on which the game was
  // played, not the span between them.
  PinUtc(Utc(12, 9, 0, 0));
  StartStatistics();
  vantrel::analytics::DaysOfPlayingManager::UpdateDaysOfPlaying();
  EXPECT_EQ(AnalyticsGameDataService::DaysOfPlaying(), 2);
  EXPECT_EQ(PrefsWrapper::GetInt("DaysOfPlaying", -1), 2);
  PinUtc(Utc(8, 9, 0, 0));  // the clock set back: no day is counted again
  vantrel::analytics::DaysOfPlayingManager::UpdateDaysOfPlaying();
  EXPECT_EQ(AnalyticsGameDataService::DaysOfPlaying(), 2);
}

// Needs no fixture: this test builds no world and starts no game before asking for the screen.
TEST(AnalyticsGameDataService, TheScreenStartsAtTheTitle) {
  EXPECT_EQ(AnalyticsGameDataService::CurrentScreen(), yolkrise::UIType::Title);
}

}  // namespace
