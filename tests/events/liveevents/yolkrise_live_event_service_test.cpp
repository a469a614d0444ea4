// The game's live event and its service over the real live-event feature, on the server time
// fetched from the stand-in backend and then advanced frame by frame: which event counts as
// active, the free game and the advert rule, the skin bucket (a rule the database lacks is
// left out, logged), the time left, and the one place that starts and ends events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/skinnable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/paths.hpp"
#include "engine/time/wall_clock.hpp"
#include "events/liveevents/live_events_feature.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "gameplay/facades/live_event_started_event.hpp"
#include "services/online/backend/backend_settings.hpp"
#include "services/online/backend/server_time_feature.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using vantrel::live_events::LiveEventsFeature;
using vantrel::live_events::LiveEventState;
using vantrel::server_time::ServerTimeFeature;
using yolkrise::LiveEventConfig;
using yolkrise::YolkriseLiveEvent;
using yolkrise::YolkriseLiveEventService;

constexpr std::int64_t kServiceServerNow = 1767225600;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kServiceDay = 86400;

// Routines handed to this context are dropped and never run. The events here load without a
// bundle, inside the configuring call, so no routine is needed.
struct ServiceNullContext : vantrel::features::IContext {
  engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
  void StopRoutine(engine::RoutineHandle) override {}
  void StopAllRoutines() override {}
  std::shared_ptr<const vantrel::features::PlayerSettingsData> PlayerSettings() const override { return nullptr; }
};

// The game's event without an asset group: ready as soon as its (empty) load completes, so
// that the service's rules are seen apart from the artwork, whose set-up has tests of its own.
class ServiceReadyEvent : public YolkriseLiveEvent {
 protected:
  // Only the asset check is replaced. The content is still parsed by the game's event, which is
  // why the theme and the rule IDs in the JSON below can be checked.
  bool SetupLoadedAssets() override { return true; }
};
struct ServiceReadyGenerator : vantrel::live_events::BaseLiveEventGenerator {
  std::shared_ptr<vantrel::live_events::LiveEvent> Generate() const override { return std::make_shared<ServiceReadyEvent>(); }
};

// The rule database: the rules the test made, found by ID.
struct ServiceRuleDatabase : yolkrise::ISkinUnlockRuleDatabase {
  // Public so that a test can set progress by position: SetUp adds event.a, event.b and event.c in
  // that order, at indexes 0 to 2.
  yolkrise::SkinUnlockRuleList rules;
  const yolkrise::SkinUnlockRuleList& Rules() const override { return rules; }
  // Searches in order, so the first of two equal IDs would win. An unknown ID gives null, which is
  // how a test plays a rule the database lacks.
  yolkrise::SkinUnlockRuleHandle FindRuleWithID(const std::string& id) const override {
    for (const auto& rule : rules)
      if (rule->RuleID() == id) return rule;
    return nullptr;
  }
  yolkrise::SkinUnlockRuleHandle FindRuleWithReward(const std::string&) const override { return nullptr; }
  // Ignores the type and returns the address of the member list, so the result is valid only as
  // long as this database is and changes with it.
  const yolkrise::SkinUnlockRuleList* FindAll(yolkrise::SkinUnlockRuleType) const override { return &rules; }
  yolkrise::SkinUnlockRuleList GetReturnRewardSkinPool() const override { return {}; }
  void AddRule(yolkrise::SkinUnlockRuleHandle rule) override { rules.push_back(std::move(rule)); }
  yolkrise::SkinUnlockRuleHandle UpdateNewRuleWithConfig(yolkrise::SkinUnlockRuleHandle rule) override { return rule; }
  void Sort() override {}
  void GenerateSubBuckets() override {}
};

// The rule needs a progress of 3 to unlock, so the tests lock it with 0 and unlock it with 3. Its
// single reward carries the skin key that the service reports.
std::shared_ptr<yolkrise::SkinUnlockRule> ServiceRule(const std::string& id, const std::string& skin) {
  auto rule = std::make_shared<yolkrise::SkinUnlockRule>();
  rule->SetRuleID(id);
  rule->IsEvent = true;
  rule->RequiredProgress = 3;
  auto reward = std::make_shared<vantrel::runtime::SkinnableObject>();
  reward->SetSkinKey(skin);
  rule->SetRewards({reward});
  return rule;
}

// The content of an event whose missions reward coins, then the named skin rules.
std::string ServiceContent(const std::vector<std::string>& skinRules) {
  // The first mission rewards coins and names no skin, so it must not turn up among the event's
  // skin rules.
  std::string missions = R"({"MissionDetailConfig": {"Identifier": "1", "MissionType": 1, "MissionRequirement": 50},
                             "RewardDetailConfig": {"RewardType": 1, "RewardValue": "100"}})";
  // Starts at 2 because the coin mission already uses identifier 1. With only event.b given, the
  // content holds missions 1 and 2.
  int id = 2;
  // The rule name is pasted into the JSON without escaping, so it may not hold quotes or
  // backslashes.
  for (const std::string& rule : skinRules)
    missions += R"(, {"MissionDetailConfig": {"Identifier": ")" + std::to_string(id++) +
                R"(", "MissionType": 7, "MissionRequirement": 3}, "RewardDetailConfig": {"RewardType": 2, "RewardValue": ")" +
                rule + R"("}})";
  return R"({"Missions": [)" + missions + R"(], "ThemeID": "event_theme"})";
}

// Sets neither an asset bundle nor a source, so the load has nothing to fetch and the event gets
// ready inside the configuring call.
LiveEventConfig ServiceConfig(std::int32_t id, std::int64_t start, std::int64_t end,
                              const std::vector<std::string>& skinRules = {"event.a", "event.b", "event.c"}) {
  LiveEventConfig config;
  config.ID = id;
  config.LoggingID = "event_" + std::to_string(id);
  config.Name = "EVENT_" + std::to_string(id);
  config.Enabled = true;
  config.StartDate = start;
  config.EndDate = end;
  config.Content = ServiceContent(skinRules);
  return config;
}

class YolkriseLiveEventServiceTest : public ::testing::Test {
 protected:
  // The settings file is written before the backend settings are reset, and the rules are
  // registered before any event is configured. The generator is set before the first configuration
  // because the feature makes its events with it. The last lines let the server's time arrive, so
  // each test starts with a running clock.
  void SetUp() override {
    engine::Paths::SetPersistentDataPath(m_sandbox.DataPath());
    // The device's clock agrees with the server's: the old events are told by it.
    engine::WallClock::SetOverride(std::chrono::sys_seconds{std::chrono::seconds{kServiceServerNow}});
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    m_backend.Start();
    m_backend.SetTime(kServiceServerNow);
    m_backend.WriteSettings(m_sandbox.DataPath());
    vantrel::BackendSettings::Reset();
    vantrel::AppInfo::SetAppName("com.vantrel.yolkriseandroid");
    vantrel::AppInfo::SetUdid("device-1");
    for (const char* id : {"event.a", "event.b", "event.c"}) m_rules.AddRule(ServiceRule(id, std::string("skin.") + id));
    yolkrise::SkinUnlockRuleService::Register(&m_rules);
    yolkrise::LiveEventStartedEvent::AddObserver(m_startedCounter);
    m_serverTime = std::make_unique<ServerTimeFeature>();
    m_serverTime->Init(m_context);
    m_feature = std::make_unique<LiveEventsFeature>();
    m_feature->SetGenerator(std::make_shared<ServiceReadyGenerator>());
    m_feature->Init(m_context);
    // The service is given a plain pointer to the feature, so it may not be used once TearDown has
    // reset the feature.
    m_service.Init(m_feature.get());
    m_web->WaitForTransfers();
    // The step delivers the answer that the wait completed. A quarter of a second does not show in
    // whole seconds, so the time still reads as the server sent it.
    Frame(0.25);
    ASSERT_EQ(ServerTimeFeature::CurrentTime(), kServiceServerNow);
  }
  // Waits first, so that no answer is still under way when the features and the backend go. The
  // registrations and the clock override are shared by the whole process and are undone here for
  // the next test.
  void TearDown() override {
    m_web->WaitForTransfers();
    yolkrise::LiveEventStartedEvent::RemoveObserver(m_startedCounter);
    yolkrise::SkinUnlockRuleService::Register(nullptr);
    m_feature.reset();
    m_serverTime.reset();
    m_backend.Release();
    engine::WallClock::SetOverride(std::nullopt);
  }
  void Frame(double seconds) {
    m_world.Step(seconds);
    m_serverTime->OnUpdate(static_cast<float>(seconds));
  }
  // The type named here is the game's event, while the objects made are ServiceReadyEvent, which
  // derives from it; the generator decides that.
  void Configure(const std::vector<LiveEventConfig>& configs) { m_feature->UpdateLiveEventsConfig<YolkriseLiveEvent>(configs); }

  yolkrise::testing::PersistentSandbox m_sandbox;
  yolkrise::testing::StandInBackend m_backend;
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
  // Collects the log during the test, so that the messages about added and missing rules can be
  // counted and searched.
  engine::LogCapture m_log;
  ServiceNullContext m_context;
  ServiceRuleDatabase m_rules;
  std::unique_ptr<ServerTimeFeature> m_serverTime;
  std::unique_ptr<LiveEventsFeature> m_feature;
  YolkriseLiveEventService m_service;
  int m_started = 0;
  const vantrel::observing::Observer<yolkrise::LiveEventStartedEvent> m_startedCounter{
      [this](const yolkrise::LiveEventStartedEvent&) { ++m_started; }};
};

TEST_F(YolkriseLiveEventServiceTest, AReadyEventCountsAsActiveStartsOnceAndBuildsItsSkinBucket) {
  EXPECT_FALSE(m_service.IsActive());
  EXPECT_EQ(m_service.LiveEvent(), nullptr);
  Configure({ServiceConfig(1, kServiceServerNow - 60, kServiceServerNow + kServiceDay)});
  ASSERT_EQ(m_feature->State(), LiveEventState::Ready);
  EXPECT_TRUE(m_service.IsActive()) << "ready but not yet started";
  // The content already names three rules, yet the bucket is filled only by UpdateSkinsForEvent
  // further down. Until then the mission number is 0 and all rewards count as unlocked.
  EXPECT_FALSE(m_service.AssetsReady()) << "no rule in the bucket yet";
  EXPECT_EQ(m_service.CurrentMissionNumber(), 0);
  EXPECT_TRUE(m_service.UnlockedAllRewards()) << "an empty bucket has nothing locked";
  EXPECT_EQ(m_service.GetEventLevelThemeID(), "event_theme");

  // The service moves a ready event to active and announces the start. Called again on an active
  // event it does neither, so the caller may call it repeatedly.
  m_service.HandleEventState();
  EXPECT_EQ(m_feature->State(), LiveEventState::Active);
  EXPECT_EQ(m_started, 1);
  m_service.HandleEventState();
  EXPECT_EQ(m_started, 1) << "an active event is not started again";

  // The missions hand the event its rules.
  YolkriseLiveEvent* event = m_service.LiveEvent();
  ASSERT_NE(event, nullptr);
  // Called by hand, because no missions run in this test to do it.
  event->UpdateSkinsForEvent({"event.a", "event.b", "event.c"});
  EXPECT_TRUE(m_service.AssetsReady());
  EXPECT_EQ(m_log.Count("-=-=-=-=->>> ADDED event."), 3);
  EXPECT_TRUE(m_log.Contains("-=-=-=-=->>> ADDED event.b to Live EVent Skin Unlock Rules!"));
  // The first rule in the bucket that is still locked, in the order the IDs were handed over.
  EXPECT_EQ(m_service.GetCurrentLockedEventSkin(), "skin.event.a");
  EXPECT_TRUE(m_service.CurrentEventHasSkinID("skin.event.c"));
  EXPECT_FALSE(m_service.CurrentEventHasSkinID("skin.other"));
  struct Case {
    int unlocked;
    std::int32_t missionNumber;
    bool all;
  };
  // The mission number is one more than the unlocked rules, held at the size of the bucket: 0
  // unlocked gives 1, 2 give 3, and 3 give 3 again instead of 4. All three unlocked has to come
  // last, because the check after the loop relies on that progress.
  for (const Case c : {Case{0, 1, false}, Case{2, 3, false}, Case{3, 3, true}}) {
    for (int i = 0; i < 3; ++i) m_rules.rules[static_cast<std::size_t>(i)]->SetProgressValue(i < c.unlocked ? 3 : 0);
    EXPECT_EQ(m_service.CurrentMissionNumber(), c.missionNumber) << c.unlocked << " unlocked";
    EXPECT_EQ(m_service.UnlockedAllRewards(), c.all) << c.unlocked << " unlocked";
  }
  EXPECT_EQ(m_service.GetCurrentLockedEventSkin(), "") << "all unlocked";
  // The pick is random, so only the prefix shared by the three skins is checked. It also shows
  // that a skin is returned when none is locked.
  const std::string random = m_service.GetRandomEventSkin();
  EXPECT_EQ(random.rfind("skin.event.", 0), 0u) << random;
}

TEST_F(YolkriseLiveEventServiceTest, ASkinRuleTheDatabaseLacksIsLeftOutLoggedAndNothingThrows) {
  Configure({ServiceConfig(2, kServiceServerNow - 60, kServiceServerNow + kServiceDay, {"event.a", "event.gone", "event.c"})});
  m_service.HandleEventState();
  YolkriseLiveEvent* event = m_service.LiveEvent();
  ASSERT_NE(event, nullptr);
  // The missing rule stands in the middle to tell two behaviours apart. Filling the bucket stops
  // at it and keeps only event.a, while listing the rules passes over it and returns event.a and
  // event.c. The service's own list gives the same two.
  event->UpdateSkinsForEvent({"event.a", "event.gone", "event.c"});
  ASSERT_EQ(event->SkinUnlockRules().size(), 1u) << "the rules before the missing one stay";
  EXPECT_TRUE(m_log.Contains("Error getting skin unlock rules for yolkrise live event: event.a, event.gone, event.c - Rule not found: event.gone"));
  const auto listed = event->EventSkinUnlockRulesList();
  ASSERT_EQ(listed.size(), 2u) << "the list skips the missing rule and goes on";
  EXPECT_EQ(listed[1]->RuleID(), "event.c");
  EXPECT_EQ(m_service.EventSkinUnlockRules().size(), 2u);
}

TEST_F(YolkriseLiveEventServiceTest, TheFreeGameIsDueAtOneWeekAndTheAdvertRuleFollowsIt) {
  // Started one second short of a week ago.
  Configure({ServiceConfig(3, kServiceServerNow - 7 * kServiceDay + 1, kServiceServerNow + kServiceDay)});
  m_service.HandleEventState();
  EXPECT_FALSE(m_service.IsEventOneWeekIn());
  EXPECT_FALSE(m_service.GetsFreeLiveEventGame()) << "604,799 seconds in";
  EXPECT_TRUE(m_service.NeedsAdsForChallenge());
  // Moves the server time from 604,799 to 604,800 seconds after the start, exactly seven days. The
  // boundary is inclusive, so the free game is due in this very second and the need for an advert
  // goes with it.
  Frame(1.0);
  EXPECT_TRUE(m_service.IsEventOneWeekIn());
  EXPECT_TRUE(m_service.GetsFreeLiveEventGame()) << "604,800 seconds in, never played";
  EXPECT_FALSE(m_service.NeedsAdsForChallenge());
  EXPECT_TRUE(m_service.IsAccessible()) << "no advert needed for a free game";
}

TEST_F(YolkriseLiveEventServiceTest, AForcedPlayNeedsNoAdvertAndTheDisplayedFlagIsStored) {
  Configure({ServiceConfig(4, kServiceServerNow - 60, kServiceServerNow + kServiceDay)});
  EXPECT_TRUE(m_service.NeedsAdsForChallenge());
  // An event that needs an advert is accessible only when one is loaded, and this test provides
  // none. Any access seen below therefore comes from the forced play.
  EXPECT_FALSE(m_service.IsAccessible()) << "no advert is loaded";
  // A stored forced play alone frees nothing: only the popup that reads it does.
  vantrel::SettingsStoreUtility::SetBool(yolkrise::LiveEventService::kForcePlayEventKey, true);
  EXPECT_TRUE(m_service.NeedsAdsForChallenge());
  // Unlike the stored value, this setter counts at once, and setting it to false brings the advert
  // back even though the stored value is still true.
  m_service.SetForcePlayEvent(true);
  EXPECT_FALSE(m_service.NeedsAdsForChallenge());
  EXPECT_TRUE(m_service.IsAccessible());
  m_service.SetForcePlayEvent(false);
  EXPECT_TRUE(m_service.NeedsAdsForChallenge());
  m_service.SetDidDisplayEventChallengePopup(true);
  // Read with the key written out, so that a change of the stored name, which would lose the flag
  // players already have, makes the test fail.
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool("DidDisplayEventChallenge", false));
}

TEST_F(YolkriseLiveEventServiceTest, TheTimeLeftBeforeTheEndAsText) {
  EXPECT_EQ(m_service.TimeLeftBeforeEventEndInString(), std::nullopt) << "no event";
  // With no event there is no time to run out, so the answer is true while the text is absent.
  // Callers must not take true as a sign that an event exists.
  EXPECT_TRUE(m_service.IsTimeLeftGreaterThanOrEqualToOneDay());
  Configure({ServiceConfig(5, kServiceServerNow - 60, kServiceServerNow + 9000)});
  m_service.HandleEventState();
  // 9,000 seconds are 2 hours and 30 minutes. That is less than the 86,400 of a day, so the next
  // check is false.
  EXPECT_EQ(m_service.TimeLeftBeforeEventEndInString(), "02:30:00");
  EXPECT_FALSE(m_service.IsTimeLeftGreaterThanOrEqualToOneDay());
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // Hours, minutes and seconds have two digits each. A negative span gets a single minus in front,
  // so -61 seconds reads as one minute and one second below zero. Days appear only when there are
  // any, set off by a dot: -(86,400 + 3,600) seconds is one day and one hour.
  for (const Case c : {Case{0, "00:00:00"}, Case{5 * 3600 + 3 * 60 + 9, "05:03:09"}, Case{-61, "-00:01:01"},
                       Case{-(kServiceDay + 3600), "-1.01:00:00"}})
    EXPECT_EQ(YolkriseLiveEventService::TimeSpanText(std::chrono::seconds{c.seconds}), c.text) << c.seconds;
}

TEST_F(YolkriseLiveEventServiceTest, TheReminderDueByTheTimeToTheStartIsZeroAtEachBoundary) {
  const std::int64_t now = kServiceServerNow;
  struct Case {
    std::int64_t toStart;
    std::int32_t reminder;
  };
  // Between seven and three days before the start the answer is 1, between three and two days 2,
  // between two days and one 3, and under one day 4, which also holds once the event has begun.
  // More than seven days ahead gives 0, and so does each exact boundary: 259,201 gives 1, 259,200
  // gives 0 and 259,199 gives 2.
  const std::vector<Case> cases{{604801, 0}, {604800, 0}, {604799, 1}, {259201, 1}, {259200, 0}, {259199, 2},
                                {172800, 0}, {172799, 3}, {86400, 0},  {86399, 4},  {0, 4},      {-5000, 4}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ServiceReadyEvent event;
    // Only the start changes from case to case. The event is not given to the feature, so the
    // reminder depends on nothing but the configuration and the server time.
    event.UpdateConfig(ServiceConfig(100 + static_cast<std::int32_t>(i), now + cases[i].toStart, now + 30 * kServiceDay));
    EXPECT_EQ(event.GetReminderPopupSupposedInstance(), cases[i].reminder) << cases[i].toStart;
  }
}

TEST_F(YolkriseLiveEventServiceTest, AReadyEventNeverStartedThatPassesItsEndIsEndedAndTheNextOneRuns) {
  // Event 6 has two seconds left and is first in the list, so it takes the slot. The two frames
  // below bring the time exactly to its end.
  Configure({ServiceConfig(6, kServiceServerNow - 60, kServiceServerNow + 2),
             ServiceConfig(7, kServiceServerNow - 30, kServiceServerNow + kServiceDay)});
  ASSERT_EQ(m_feature->CurrentEvent()->ID, 6);
  EXPECT_EQ(m_feature->State(), LiveEventState::Ready);
  // Set before the end so that the later check sees it cleared, not merely unset.
  m_service.SetDidDisplayEventChallengePopup(true);
  Frame(1.0);
  Frame(1.0);
  ASSERT_EQ(m_feature->State(), LiveEventState::ShouldEnd);
  // One call both ends the expired event and brings in the next ongoing one. Starting that one
  // takes the second call below, so between the two event 7 is current but only ready.
  m_service.HandleEventState();
  ASSERT_NE(m_feature->CurrentEvent(), nullptr) << "the next ongoing event takes the slot";
  EXPECT_EQ(m_feature->CurrentEvent()->ID, 7);
  EXPECT_FALSE(m_service.DidDisplayEventChallengePopup()) << "cleared when an event ends";
  m_service.HandleEventState();
  EXPECT_EQ(m_feature->State(), LiveEventState::Active);
  // Only event 7 was ever started; ending event 6 announces no start.
  EXPECT_EQ(m_started, 1);
}

TEST_F(YolkriseLiveEventServiceTest, AnEndedEventsSkinRulesAreOldAndItIsThePrevious) {
  // Event 8 ended two days ago by the device's clock and was never current. Its rule IDs must
  // therefore come from its content alone, with no bucket filled for it.
  Configure({ServiceConfig(8, kServiceServerNow - 10 * kServiceDay, kServiceServerNow - 2 * kServiceDay, {"event.b"}),
             ServiceConfig(9, kServiceServerNow - 60, kServiceServerNow + kServiceDay, {"event.a"})});
  EXPECT_EQ(m_service.PreviousEventSkinRuleIDs(), (std::vector<std::string>{"event.b"}));
  EXPECT_TRUE(m_service.IsSkinRuleIdFromOldEvent("event.b"));
  EXPECT_FALSE(m_service.IsSkinRuleIdFromOldEvent("event.a"));
  // Event 9 is current as soon as it is configured; its ID and logging ID are available without
  // HandleEventState having started it.
  EXPECT_EQ(m_service.CurrentEventID(), 9);
  EXPECT_EQ(m_service.CurrentEventLoggingID(), "event_9");
}

}  // namespace
