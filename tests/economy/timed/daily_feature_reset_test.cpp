/*
 * Checks a once-a-day feature: a reward can be collected one time per period, and collecting on
 * consecutive days builds a streak. Collecting stores the end of the current period together with
 * the collected flag and the streak; an update compares that moment with the clock and opens the
 * next period. On the local clock the update also runs at load, on server time it waits for a
 * resume or a direct call. The tests pin one of the clocks, collect, move it and update, then read
 * the component or its stored record.
 */
#include <gtest/gtest.h>

#include "core/persistence/saved_record_reader.hpp"
#include "core/startup/game_manager_component.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_identity_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/economy/timed/timed_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using yolkrise::DailyFeatureData;
using yolkrise::DailyFeatureResetComponent;
using yolkrise::DailyFeatureResetIdentityCompnent;
using yolkrise::DailyFeatureResetRegistry;
using yolkrise::PersistenceService;
using yolkrise::testing::SetField;

// Values for the component's serialized fields; the tests override single ones with designated
// initialisers, as in {.localTime = false}.
struct DailySettings {
  bool localTime = true;
  int resetHour = 0;
  std::string key = "DAILY_TEST";
  bool resetStreakOnMissedDay = true;
  bool autoCollect = false;
};

class DailyFeatureResetTest : public yolkrise::testing::TimedFixture {
 protected:
  // The name, under which the registry finds the component, and the key of its saved record are
  // set apart, so two components can share a name and keep separate records.
  DailyFeatureResetComponent& AddDaily(const DailySettings& s = {}, const std::string& name = "DAILY_TEST") {
    return Add<DailyFeatureResetComponent>(name, [&](DailyFeatureResetComponent& c) {
      SetField(c, "_UseLocalTime", s.localTime);
      SetField(c, "_Name", name);
      SetField(c, "_ResetHourUTC", std::int32_t{s.resetHour});
      SetField(c, "_DailyFeatureDataKey", s.key);
      SetField(c, "_ShouldResetStreakOnMissedDay", s.resetStreakOnMissedDay);
      SetField(c, "_AutoCollectReward", s.autoCollect);
    });
  }
  DailyFeatureData Stored(const std::string& key = "DAILY_TEST") {
    Step();  // saves are written one frame later
    // The fallback holds -1 in both numbers, so a record that was not saved cannot be taken for
    // one with a zero streak.
    return PersistenceService::Load<DailyFeatureData>(key, DailyFeatureData{-1, true, -1});
  }
};

TEST_F(DailyFeatureResetTest, ACollectionBeforeMidnightRecordsTheNextMidnightAndTheNextDayContinuesTheStreak) {
  // The record holds the end of the period and not the moment of collecting: 23:59:30 on day 10 is
  // stored as midnight of day 11.
  PinUtc(Utc(10, 23, 59, 30));
  StartRun();
  DailyFeatureResetComponent& daily = AddDaily();
  ASSERT_TRUE(daily.IsDailyFeatureAvailable());  // never collected
  daily.OnDailyFeatureRewardCollected();
  EXPECT_EQ(daily.FeatureData().LastLoginDateEpochSeconds, Epoch(Utc(11, 0, 0, 0)));
  EXPECT_EQ(Stored().LastLoginDateEpochSeconds, Epoch(Utc(11, 0, 0, 0)));
  EXPECT_FALSE(daily.IsDailyFeatureAvailable());

  Advance(60s);  // past midnight: collected until an update starts the new period
  EXPECT_FALSE(daily.IsDailyFeatureAvailable());
  daily.UpdateDailyFeatureDataWithCurrentDate();
  ASSERT_TRUE(daily.IsDailyFeatureAvailable());
  daily.OnDailyFeatureRewardCollected();
  EXPECT_EQ(daily.CurrentRewardCollectionStreak(), 2);
  EXPECT_EQ(Stored().RewardCollectionDayStreak, 2);
}

TEST_F(DailyFeatureResetTest, AMissedDayResetsTheStreakOnlyWithTheFlag) {
  struct Case {
    bool resetOnMissedDay;
    int afterUpdate;
    int afterCollection;
  };
  for (const Case c : {Case{true, 0, 1}, Case{false, 1, 2}}) {
    SCOPED_TRACE(c.resetOnMissedDay);
    PinUtc(Utc(1, 10, 0, 0));
    StartRun();
    // Records outlive a run, so each pass has its own key; with one key the second pass would load
    // the first one's collected day and streak.
    DailyFeatureResetComponent& daily = AddDaily({.key = c.resetOnMissedDay ? "WITH_FLAG" : "WITHOUT_FLAG",
                                                  .resetStreakOnMissedDay = c.resetOnMissedDay});
    daily.OnDailyFeatureRewardCollected();
    // The collection on day 1 covers the time up to midnight of day 2. On day 3 one whole period
    // lies between, so the flag decides: streak 0 and then 1, or 1 and then 2.
    PinUtc(Utc(3, 10, 0, 0));  // day 2 passes without a collection
    daily.UpdateDailyFeatureDataWithCurrentDate();
    EXPECT_EQ(daily.CurrentRewardCollectionStreak(), c.afterUpdate);
    ASSERT_TRUE(daily.IsDailyFeatureAvailable());
    daily.OnDailyFeatureRewardCollected();
    EXPECT_EQ(daily.CurrentRewardCollectionStreak(), c.afterCollection);
  }
}

TEST_F(DailyFeatureResetTest, AtTheResetMomentOnServerTimeTheTimeLeftIsZero) {
  yolkrise::testing::PinnedServerTime server;
  server.now = Utc(10, 0, 0, 0);
  yolkrise::TimeUtility::Register(&server);
  StartRun();
  DailyFeatureResetComponent& daily = AddDaily({.localTime = false});
  // Exactly at the reset the rest is 0 and not a full 24 hours; one second later it is 86,399 s.
  EXPECT_EQ(daily.TimeLeftBeforeResetInString(), "00:00:00");
  // The server was registered by address, so changing it here takes effect without registering it
  // again.
  server.now += 1s;
  EXPECT_EQ(daily.TimeLeftBeforeResetInString(), "23:59:59");

  server.available = false;  // without server time: closed, collections ignored
  EXPECT_FALSE(daily.IsDailyFeatureAvailable());
  daily.OnDailyFeatureRewardCollected();
  EXPECT_EQ(daily.CurrentRewardCollectionStreak(), 0);
}

TEST_F(DailyFeatureResetTest, OnTheLocalClockTheDayTurnsAtTheDevicesMidnight) {
  engine::LocalClock::SetUtcOffsetOverride(9h);
  PinUtc(Utc(10, 14, 59, 30));  // 23:59:30 at UTC+9
  StartRun();
  DailyFeatureResetComponent& daily = AddDaily();
  EXPECT_EQ(daily.TimeLeftBeforeResetInString(), "00:00:30");
  daily.OnDailyFeatureRewardCollected();
  // Now it is 00:00:30 on day 11 for the device, though UTC still reads 15:00:30 on day 10; a day
  // counted in UTC would stay closed.
  Advance(60s);
  daily.UpdateDailyFeatureDataWithCurrentDate();
  EXPECT_TRUE(daily.IsDailyFeatureAvailable());
}

TEST_F(DailyFeatureResetTest, TheRecordOutlivesTheRunAndAResumeStartsTheNewPeriod) {
  PinUtc(Utc(10, 20, 0, 0));
  StartRun();
  AddDaily().OnDailyFeatureRewardCollected();
  Step();

  PinUtc(Utc(11, 8, 0, 0));
  StartRun();
  DailyFeatureResetComponent& daily = AddDaily({.localTime = false});  // server time: no update at load
  Step();
  EXPECT_EQ(daily.CurrentRewardCollectionStreak(), 1);
  // No server is registered yet, so the collected period still stands although the pinned clock is
  // already in the next day.
  EXPECT_TRUE(daily.FeatureData().DidCollectReward);
  yolkrise::testing::PinnedServerTime server;
  server.now = Utc(11, 8, 0, 0);
  yolkrise::TimeUtility::Register(&server);
  world->SendApplicationPause(true);
  // The resume itself runs the update, with no direct call.
  world->SendApplicationPause(false);
  EXPECT_FALSE(daily.FeatureData().DidCollectReward);
  EXPECT_TRUE(daily.IsDailyFeatureAvailable());
}

TEST_F(DailyFeatureResetTest, AClockSetBackNeitherOpensTheDayNorResetsTheStreak) {
  PinUtc(Utc(10, 12, 0, 0));
  StartRun();
  DailyFeatureResetComponent& daily = AddDaily();
  daily.OnDailyFeatureRewardCollected();
  // Five days before the collection, and so well before the stored midnight of day 11: the period
  // counts as not yet over.
  PinUtc(Utc(5, 12, 0, 0));
  daily.UpdateDailyFeatureDataWithCurrentDate();
  EXPECT_FALSE(daily.IsDailyFeatureAvailable());
  EXPECT_EQ(daily.CurrentRewardCollectionStreak(), 1);
  EXPECT_TRUE(daily.FeatureData().DidCollectReward);
}

// A stored record of a later day than the clock's, on either clock: kept, it would close the
// feature until that day; it is stale, logged and the feature opens.
TEST_F(DailyFeatureResetTest, AStoredRecordFromTheFutureIsLoggedAndStartsAfresh) {
  for (const bool localTime : {true, false}) {
    SCOPED_TRACE(localTime);
    yolkrise::testing::PinnedServerTime server;
    server.now = Utc(10, 12, 0, 0);
    yolkrise::TimeUtility::Register(&server);
    PinUtc(Utc(10, 12, 0, 0));
    StartRun();
    Write(Folder() / "DAILY_TEST", vantrel::security::SaveDataEncoder::Default().Encode(DailyFeatureData{Epoch(Utc(25, 0, 0, 0)), true, 4}));
    DailyFeatureResetComponent& daily = AddDaily({.localTime = localTime});
    Step();
    // On server time the update waits for a resume; on the local clock it has run at load.
    if (!localTime) {
      world->SendApplicationPause(true);
      world->SendApplicationPause(false);
    }
    EXPECT_TRUE(log.Contains("after the current period")) << localTime;
    EXPECT_TRUE(daily.IsDailyFeatureAvailable());
    EXPECT_EQ(daily.CurrentRewardCollectionStreak(), 0);
    daily.OnDailyFeatureRewardCollected();
    EXPECT_EQ(Stored().LastLoginDateEpochSeconds, Epoch(Utc(11, 0, 0, 0)));
    log.Clear();
    // The server object ends with this pass, so its address must be taken out first.
    yolkrise::TimeUtility::Register(nullptr);
  }
}

TEST_F(DailyFeatureResetTest, AnUnreadableOrImpossibleRecordIsLoggedWithItsKeyAndStartsAfresh) {
  for (const std::string& text : {std::string("not a record"), vantrel::security::SaveDataEncoder::Default().Encode(DailyFeatureData{5, true, -3})}) {
    StartRun();
    Write(Folder() / "DAILY_TEST", text);
    // Server time without a server leaves out the update at load, so the zero streak and the
    // cleared flag come from reading the record.
    DailyFeatureResetComponent& daily = AddDaily({.localTime = false});
    EXPECT_TRUE(log.Contains("\"DAILY_TEST\"")) << text;
    EXPECT_EQ(daily.FeatureData().RewardCollectionDayStreak, 0);
    EXPECT_FALSE(daily.FeatureData().DidCollectReward);
    log.Clear();
  }
}

TEST_F(DailyFeatureResetTest, WithoutAKeyTheComponentLogsStaysClosedAndSavesNothing) {
  StartRun();
  DailyFeatureResetComponent& daily = AddDaily({.key = ""});
  EXPECT_TRUE(log.Contains(DailyFeatureResetComponent::kMissingKeyError));
  EXPECT_FALSE(daily.IsDailyFeatureAvailable());
  daily.UpdateDailyFeatureDataWithCurrentDate();
  Step(2);
  // The game's own save files are allowed here; any other name would be a record the component
  // wrote.
  for (const auto& entry : std::filesystem::directory_iterator(Folder()))
    EXPECT_TRUE(entry.path().filename().string().starts_with("YOLKRISE_SAVE_FILE")) << entry.path();
}

TEST_F(DailyFeatureResetTest, ATakenNameKeepsTheFirstComponentAndLogsTheSecond) {
  StartRun();
  DailyFeatureResetComponent& first = AddDaily({.key = "A"}, "DAYS");
  DailyFeatureResetComponent& second = AddDaily({.key = "B"}, "DAYS");
  // The identity components enter the name in the registry in the order they are added, so the
  // first keeps "DAYS".
  for (DailyFeatureResetComponent* daily : {&first, &second})
    Add<DailyFeatureResetIdentityCompnent>("Identity", [&](DailyFeatureResetIdentityCompnent& c) {
      SetField(c, "_Component", engine::Ref<DailyFeatureResetComponent>(daily));
    });
  EXPECT_EQ(DailyFeatureResetRegistry::Find("DAYS"), &first);
  EXPECT_TRUE(log.Contains("already registered"));
  EXPECT_EQ(DailyFeatureResetRegistry::Find("days"), nullptr);  // names are exact
  auto& manager = world->CreateGameObject("Start-up").AddComponent<vantrel::runtime::GameManagerComponent>();
  Step(2);
  EXPECT_TRUE(manager.IsInitialized());  // the second name stopped nothing

  world->Destroy(&first.GetGameObject());  // its identity stays: the entry reads as gone
  Step();
  EXPECT_EQ(DailyFeatureResetRegistry::Find("DAYS"), nullptr);
}

}  // namespace
