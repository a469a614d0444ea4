// The live-event framework on the real server time (fetched from the stand-in backend, then
// advanced frame by frame on the virtual clock): which event runs, its states from loading to
// its end, the retries of a load that never validates, and the time questions on both clocks.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/facades/error_logger.hpp"
#include "core/facades/time_utility.hpp"
#include "core/features/global_context.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/paths.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"
#include "events/liveevents/live_events_feature.hpp"
#include "gameplay/facades/live_event_ready_message.hpp"
#include "services/online/backend/backend_settings.hpp"
#include "services/online/backend/server_time_feature.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using vantrel::live_events::LiveEvent;
using vantrel::live_events::LiveEventLoadFailedMessage;
using vantrel::live_events::LiveEventsFeature;
using vantrel::live_events::LiveEventState;
using vantrel::live_events::SampleLiveEvent;
using vantrel::server_time::ServerTimeFeature;
using yolkrise::LiveEventConfig;

// The tests set event starts and ends as offsets from this second, so an edge can be hit exactly:
// a start at this value has just begun and an end at this value is already over.
constexpr std::int64_t kLiveEventsServerNow = 1767225600;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kLiveEventsDay = 86400;

// Drops the routine it is given and returns an empty handle, so nothing a feature starts through
// its own context ever runs. The tests that need a load spread over frames put a RoutineHost into
// GlobalContext instead.
struct LiveEventsNullContext : vantrel::features::IContext {
  engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
  void StopRoutine(engine::RoutineHandle) override {}
  void StopAllRoutines() override {}
  std::shared_ptr<const vantrel::features::PlayerSettingsData> PlayerSettings() const override { return nullptr; }
};

// An event whose assets load but never pass its own set-up.
class LiveEventsNeverValidEvent : public LiveEvent {
 public:
  // Static because the feature makes its events through the generator and the test never holds the
  // instance. The count outlives a test, so a test that reads it has to set it to zero first.
  static inline int s_setups = 0;

 protected:
  void ParseContent(const std::string&) override {}
  // Refusing here makes the load itself succeed while the event stays unready, which is the case
  // the feature both retries and reports. Each call stands for one finished load.
  bool SetupLoadedAssets() override {
    ++s_setups;
    return false;
  }
};

struct LiveEventsNeverValidGenerator : vantrel::live_events::BaseLiveEventGenerator {
  std::shared_ptr<LiveEvent> Generate() const override { return std::make_shared<LiveEventsNeverValidEvent>(); }
};

// Registered by plain pointer in SetUp and taken out again in TearDown, so the logger never keeps
// a pointer to a fixture that has gone.
struct LiveEventsRecordingErrors : vantrel::analytics::IErrorLogger {
  std::vector<std::map<std::string, std::string>> reports;
  // The attributes are copied because the map belongs to the caller. A null map is stored as an
  // empty one, so the number of reports still equals the number of calls.
  void LogError(const std::string& error, std::map<std::string, std::string>* attributes) override {
    EXPECT_EQ(error, "Loading Event Assets Failed : ");
    reports.push_back(attributes ? *attributes : std::map<std::string, std::string>{});
  }
};

// The source decides how the load goes in these tests: 0 completes inside the configuring call, 1
// asks for a bundle and answers on a later frame, and values such as 7 or -1 find no assets. A
// disabled entry takes a known event out of the list and never adds one.
LiveEventConfig LiveEventsConfig(std::int32_t id, std::int64_t start, std::int64_t end, std::int32_t source = 0,
                                 bool enabled = true) {
  LiveEventConfig config;
  config.ID = id;
  config.LoggingID = "event_" + std::to_string(id);
  config.Name = "EVENT_" + std::to_string(id);
  config.Enabled = enabled;
  config.StartDate = start;
  config.EndDate = end;
  config.AssetBundleType = source;
  // No bundle has this name, so a load with source 1 must fail. An event with source 0 gets ready
  // in spite of it.
  config.AssetBundle = "no_such_live_event_bundle";
  return config;
}

class LiveEventsFeatureTest : public ::testing::Test {
 protected:
  // The order counts: the data path comes first because the settings file is written there, and
  // the backend settings are reset only after that file exists. The server's time is set before
  // any test starts the features, so the first request is already answered with it.
  void SetUp() override {
    engine::Paths::SetPersistentDataPath(m_dir.Path());
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    m_backend.Start();
    m_backend.SetTime(kLiveEventsServerNow);
    m_backend.WriteSettings(m_dir.Path());
    vantrel::BackendSettings::Reset();
    vantrel::AppInfo::SetAppName("com.vantrel.yolkriseandroid");
    vantrel::AppInfo::SetUdid("device-1");
    vantrel::analytics::ErrorLogger::Register(&m_errors);
    yolkrise::LiveEventReadyMessage::AddObserver(m_readyCounter);
    LiveEventLoadFailedMessage::AddObserver(m_failedCounter);
  }
  // Observers and the error logger go before the features, so nothing announced while those are
  // torn down reaches the counters or the recorder. The clock overrides are shared by the whole
  // process and would leak into the next test if they were not cleared.
  void TearDown() override {
    // A request still on its way must not land in a world that has gone.
    m_web->WaitForTransfers();
    yolkrise::LiveEventReadyMessage::RemoveObserver(m_readyCounter);
    LiveEventLoadFailedMessage::RemoveObserver(m_failedCounter);
    vantrel::analytics::ErrorLogger::Register(nullptr);
    m_events.reset();
    m_serverTime.reset();
    m_backend.Release();
    engine::WallClock::SetOverride(std::nullopt);
    engine::LocalClock::SetUtcOffsetOverride(std::nullopt);
  }

  // Starts the features; the server's time arrives with the first answered frame.
  void StartFeatures() {
    // The time feature's request is only sent here. The events feature is initialised before a
    // frame can deliver the answer, so it is already listening when the server's time arrives.
    m_serverTime = std::make_unique<ServerTimeFeature>();
    m_serverTime->Init(m_context);
    m_events = std::make_unique<LiveEventsFeature>();
    m_events->Init(m_context);
  }
  // Waiting completes the transfer, but the answer is handed over only by the following world
  // step. A quarter of a second is too short to show in the whole seconds that CurrentTime
  // returns, so the tests begin exactly at the server's second.
  void FetchServerTime() {
    m_web->WaitForTransfers();
    Frame(0.25);
    ASSERT_EQ(ServerTimeFeature::CurrentTime(), kLiveEventsServerNow);
  }
  // The world steps first, so an answer that lands in this frame is known before the time feature
  // advances. The events feature gets no update call of its own; its state still follows the
  // server time moved here.
  void Frame(double seconds) {
    m_world.Step(seconds);
    m_serverTime->OnUpdate(static_cast<float>(seconds));
  }
  // Configures plain LiveEvent entries. A test with its own event type calls the template
  // directly, after setting a matching generator.
  void Configure(const std::vector<LiveEventConfig>& configs) {
    m_events->UpdateLiveEventsConfig<LiveEvent>(configs);
  }

  yolkrise::testing::TempDir m_dir;
  yolkrise::testing::StandInBackend m_backend;
  engine::World m_world;
  // Owned by m_world, which AddSystem returned it from; the pointer is good only as long as the
  // world is.
  engine::WebRequestSystem* m_web = nullptr;
  LiveEventsNullContext m_context;
  LiveEventsRecordingErrors m_errors;
  std::unique_ptr<ServerTimeFeature> m_serverTime;
  std::unique_ptr<LiveEventsFeature> m_events;
  int m_ready = 0;
  int m_failed = 0;
  // Both observers capture this fixture, so they have to be removed in TearDown before it is
  // destroyed.
  const vantrel::observing::Observer<yolkrise::LiveEventReadyMessage> m_readyCounter{
      [this](const yolkrise::LiveEventReadyMessage&) { ++m_ready; }};
  const vantrel::observing::Observer<LiveEventLoadFailedMessage> m_failedCounter{
      [this](const LiveEventLoadFailedMessage&) { ++m_failed; }};
};

TEST_F(LiveEventsFeatureTest, TheTimeQuestionsOnServerTimeAtTheirEdges) {
  StartFeatures();
  FetchServerTime();
  const std::int64_t now = kLiveEventsServerNow;
  struct Case {
    std::int64_t start;
    std::int64_t end;
    bool ongoing;
    std::int32_t daysLeft;
    bool oneWeekIn;
  };
  // Ongoing means start <= now < end. The days are the whole days to the start, cut towards zero,
  // plus one: seven days ahead gives 7 + 1 = 8, and one second less than seven days ago gives -6 +
  // 1 = -5. One week in needs at least 604,800 seconds since the start, so that same case is still
  // false.
  const std::vector<Case> cases{
      {now, now + 10, true, 1, false},                       // the start is inclusive
      {now - 10, now, false, 1, false},                      // the end is exclusive
      {now + 1, now + 10, false, 1, false},                  // less than a day ahead
      {now + 7 * kLiveEventsDay, now + 9 * kLiveEventsDay, false, 8, false},
      {now - 3600, now + kLiveEventsDay, true, 1, false},    // within the first day
      {now - kLiveEventsDay, now + kLiveEventsDay, true, 0, false},
      {now - 2 * kLiveEventsDay, now + kLiveEventsDay, true, -1, false},
      {now - 7 * kLiveEventsDay, now + kLiveEventsDay, true, -6, true},
      {now - 7 * kLiveEventsDay + 1, now + kLiveEventsDay, true, -5, false},
      {now - 10, now - 20, false, 1, false},                 // an end before its start
      {now, now, false, 1, false},                           // an end at its start
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A fresh event outside the feature, so the answers rest only on its configuration and the
    // server time, not on loading or on which event is current.
    SampleLiveEvent event;
    event.UpdateConfig(LiveEventsConfig(static_cast<std::int32_t>(i), cases[i].start, cases[i].end));
    EXPECT_EQ(event.IsOngoing(), cases[i].ongoing) << "case " << i;
    EXPECT_EQ(event.DaysLeftBeforeEvent(), cases[i].daysLeft) << "case " << i;
    EXPECT_EQ(event.IsEventOneWeekIn(), cases[i].oneWeekIn) << "case " << i;
    // Signed: an event that began an hour ago, as in case 4, answers -3600.
    EXPECT_EQ(event.TimeLeftToEventStart(), cases[i].start - now) << "case " << i;
  }
}

TEST_F(LiveEventsFeatureTest, TheUpcomingEventIsTheSoonestAndTheFirstConfiguredWinsATie) {
  StartFeatures();
  FetchServerTime();
  const std::int64_t now = kLiveEventsServerNow;
  EXPECT_EQ(m_events->GetUpcomingLiveEvent(), nullptr);
  // Events 5 and 6 both start in 100 seconds. Event 6 ends earlier yet loses, so the end plays no
  // part in the choice. Event 7 starts exactly now, which makes it running and no longer upcoming.
  Configure({LiveEventsConfig(4, now + 500, now + 900), LiveEventsConfig(5, now + 100, now + 900),
             LiveEventsConfig(6, now + 100, now + 800), LiveEventsConfig(7, now, now + 800)});
  ASSERT_NE(m_events->GetUpcomingLiveEvent(), nullptr);
  EXPECT_EQ(m_events->GetUpcomingLiveEvent()->ID, 5);
  EXPECT_EQ(m_events->CurrentEvent()->ID, 7) << "the one that has begun runs";
}

TEST_F(LiveEventsFeatureTest, EastOfUtcAnEventEndingInTwoHoursIsNeitherOldNorPreviousOneEndedASecondAgoIsBoth) {
  // The device's clock is put 68 and a half days after the server's time. By server time none of
  // the events below would have ended, so the answers show that old and previous events are told
  // by the device's clock.
  const auto unixNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{12};
  engine::WallClock::SetOverride(unixNow);
  const std::int64_t unix = yolkrise::TimeUtility::ConvertToEpochSeconds(unixNow);
  StartFeatures();
  FetchServerTime();
  // Events 3 and 4 end in the same second, later than event 2, so the previous event is a tie that
  // the first configured one wins.
  Configure({LiveEventsConfig(1, unix - 10 * kLiveEventsDay, unix + 2 * 3600),
             LiveEventsConfig(2, unix - 20 * kLiveEventsDay, unix - 30), LiveEventsConfig(3, unix - 9 * kLiveEventsDay, unix - 1),
             LiveEventsConfig(4, unix - 9 * kLiveEventsDay, unix - 1)});
  // Nine hours is 32,400 seconds, far more than the 7,200 that event 1 has left. If local time
  // were compared with the UTC end date, one of these offsets would make event 1 old or keep an
  // ended one out of the list.
  for (const int offsetHours : {9, -9, 0}) {
    engine::LocalClock::SetUtcOffsetOverride(std::chrono::hours{offsetHours});
    ASSERT_NE(m_events->GetPreviousLiveEvent(), nullptr) << "UTC" << offsetHours;
    EXPECT_EQ(m_events->GetPreviousLiveEvent()->ID, 3) << "UTC" << offsetHours;
    std::vector<std::int32_t> old;
    for (const auto& event : m_events->GetOldLiveEvents()) old.push_back(event->ID);
    EXPECT_EQ(old, (std::vector<std::int32_t>{2, 3, 4})) << "UTC" << offsetHours;
    EXPECT_EQ(m_events->Find(3)->TimeSinceEventEnd(), 1) << "UTC" << offsetHours;
    EXPECT_EQ(m_events->Find(1)->TimeSinceEventEnd(), -7200) << "UTC" << offsetHours;
  }
}

TEST_F(LiveEventsFeatureTest, BeforeServerTimeNothingRunsAndTheTimeMessagePicksTheFirstOngoingEventOnce) {
  StartFeatures();
  const std::int64_t now = kLiveEventsServerNow;
  // Events 11 and 12 are both ongoing once the server's time is known, so the choice between them
  // is seen as well.
  Configure({LiveEventsConfig(10, now + kLiveEventsDay, now + 2 * kLiveEventsDay),
             LiveEventsConfig(11, now - 60, now + kLiveEventsDay), LiveEventsConfig(12, now - 30, now + kLiveEventsDay)});
  EXPECT_EQ(m_events->State(), LiveEventState::Inactive);
  EXPECT_EQ(m_events->CurrentEvent(), nullptr);
  ASSERT_NE(m_events->GetUpcomingLiveEvent(), nullptr);
  EXPECT_EQ(m_events->GetUpcomingLiveEvent()->ID, 11) << "every start lies ahead of the seconds since start-up: the earliest is next";
  // No Refresh is called here: the arrival of the server's time alone makes the feature pick and
  // load an event.
  FetchServerTime();
  ASSERT_NE(m_events->CurrentEvent(), nullptr);
  EXPECT_EQ(m_events->CurrentEvent()->ID, 11);
  EXPECT_EQ(m_events->State(), LiveEventState::Ready);
  EXPECT_EQ(m_ready, 1);
  // The ready count staying at one shows that neither call loads the current event a second time.
  m_events->Refresh();
  m_events->OnResume();
  EXPECT_EQ(m_events->CurrentEvent()->ID, 11) << "a refresh never replaces the current event";
  EXPECT_EQ(m_ready, 1);
}

TEST_F(LiveEventsFeatureTest, AnEventRunsFromReadyToActiveToItsEndAndTheNextOngoingOneFollows) {
  StartFeatures();
  FetchServerTime();
  const std::int64_t now = kLiveEventsServerNow;
  // Event 20 ends three seconds from now. Two frames of a second reach now + 2, still inside; the
  // third reaches now + 3, which is outside because the end is exclusive.
  Configure({LiveEventsConfig(20, now - 100, now + 3), LiveEventsConfig(21, now - 50, now + kLiveEventsDay)});
  ASSERT_EQ(m_events->CurrentEvent()->ID, 20);
  EXPECT_EQ(m_events->State(), LiveEventState::Ready);
  m_events->EndEvent();
  EXPECT_EQ(m_events->CurrentEvent()->ID, 20) << "an event that has not started stays current";
  m_events->StartEvent();
  EXPECT_EQ(m_events->State(), LiveEventState::Active);
  EXPECT_TRUE(m_events->CurrentEvent()->IsActive);
  for (int frame = 0; frame < 2; ++frame) Frame(1.0);
  EXPECT_EQ(m_events->State(), LiveEventState::Active) << "one second before its end";
  Frame(1.0);
  EXPECT_EQ(m_events->State(), LiveEventState::ShouldEnd) << "at its end";
  m_events->Refresh();
  EXPECT_EQ(m_events->CurrentEvent()->ID, 20) << "a refresh waits for the end";
  // A second owner, so that the event's flag can still be read after EndEvent has emptied the
  // feature's slot.
  const std::shared_ptr<LiveEvent> ended = m_events->CurrentEvent();
  m_events->EndEvent();
  EXPECT_FALSE(ended->IsActive);
  EXPECT_EQ(m_events->State(), LiveEventState::Inactive);
  // EndEvent only clears the slot; this call fills it. Event 20 is past its end by now, so the
  // choice falls on 21, whose load adds the second ready message.
  m_events->Refresh();
  ASSERT_NE(m_events->CurrentEvent(), nullptr);
  EXPECT_EQ(m_events->CurrentEvent()->ID, 21);
  EXPECT_EQ(m_ready, 2);
}

TEST_F(LiveEventsFeatureTest, AnEventThatNeverValidatesLoadsThreeTimesThenLeavesAndTheCounterIsBackAtZero) {
  LiveEventsNeverValidEvent::s_setups = 0;
  StartFeatures();
  // Has to come before the configuration, because the events are made by the generator while the
  // configuration is applied.
  m_events->SetGenerator(std::make_shared<LiveEventsNeverValidGenerator>());
  FetchServerTime();
  const std::int64_t now = kLiveEventsServerNow;
  m_events->UpdateLiveEventsConfig<LiveEventsNeverValidEvent>({LiveEventsConfig(30, now - 10, now + kLiveEventsDay)});
  // All three loads happen inside the configuring call, with no frame between them, since a load
  // with source 0 completes at once.
  EXPECT_EQ(LiveEventsNeverValidEvent::s_setups, 3);
  EXPECT_EQ(m_failed, 3);
  EXPECT_EQ(m_ready, 0);
  EXPECT_EQ(m_events->Find(30), nullptr);
  EXPECT_EQ(m_events->CurrentEvent(), nullptr);
  EXPECT_EQ(m_events->LoadingFailedRetries(), 0);
  EXPECT_EQ(m_events->State(), LiveEventState::Inactive);
  ASSERT_EQ(m_errors.reports.size(), 3u) << "a load that succeeds but is not ready is reported";
  // The key is spelled this way in the report itself, so the lookup has to match it.
  EXPECT_EQ(m_errors.reports[0].at("succes"), "true");
  EXPECT_EQ(m_errors.reports[0].at("isReady"), "false");
  // The next configuration brings it back.
  m_events->UpdateLiveEventsConfig<LiveEventsNeverValidEvent>({LiveEventsConfig(30, now - 10, now + kLiveEventsDay)});
  // The count was not reset in between: 3 + 3 = 6. A retry counter left above zero would have
  // allowed fewer loads this time.
  EXPECT_EQ(LiveEventsNeverValidEvent::s_setups, 6);
}

TEST_F(LiveEventsFeatureTest, AnUnknownAssetSourceFindsNoAssetsIsRetriedUnreportedAndDroppedForTheNextEvent) {
  StartFeatures();
  FetchServerTime();
  const std::int64_t now = kLiveEventsServerNow;
  // Events 40 and 41 stand before 42, so each must use up its three loads and be dropped before 42
  // gets its turn. All of it happens within this call.
  Configure({LiveEventsConfig(40, now - 10, now + kLiveEventsDay, 7), LiveEventsConfig(41, now - 10, now + kLiveEventsDay, -1),
             LiveEventsConfig(42, now - 10, now + kLiveEventsDay)});
  EXPECT_EQ(m_failed, 6) << "two events, three loads each";
  EXPECT_TRUE(m_errors.reports.empty()) << "missing assets are not an error report";
  EXPECT_EQ(m_events->Find(40), nullptr);
  EXPECT_EQ(m_events->Find(41), nullptr);
  ASSERT_NE(m_events->CurrentEvent(), nullptr);
  EXPECT_EQ(m_events->CurrentEvent()->ID, 42);
  EXPECT_EQ(m_events->State(), LiveEventState::Ready);
}

TEST_F(LiveEventsFeatureTest, ADisabledCurrentEventLeavesTheListButKeepsRunningAndAnUnknownDisabledOneChangesNothing) {
  StartFeatures();
  FetchServerTime();
  const std::int64_t now = kLiveEventsServerNow;
  Configure({LiveEventsConfig(50, now - 10, now + kLiveEventsDay), LiveEventsConfig(51, now + 10, now + kLiveEventsDay)});
  m_events->StartEvent();
  // This configuration does not name 50 or 51, and both stay: an update touches only the events it
  // lists.
  Configure({LiveEventsConfig(99, now - 10, now + kLiveEventsDay, 0, false)});
  EXPECT_EQ(m_events->LiveEvents().size(), 2u);
  LiveEventConfig renamed = LiveEventsConfig(50, now - 10, now + kLiveEventsDay, 0, false);
  // Disabling takes 50 out of the list, but the current slot holds the event on its own, so a game
  // in progress is not cut off.
  Configure({renamed});
  EXPECT_EQ(m_events->Find(50), nullptr);
  ASSERT_NE(m_events->CurrentEvent(), nullptr);
  EXPECT_EQ(m_events->CurrentEvent()->ID, 50);
  EXPECT_EQ(m_events->State(), LiveEventState::Active);
  // Nothing follows yet, because 50 has left the list and 51 starts only in ten seconds. The next
  // configuration moves that start into the past, and 51 becomes current without a separate
  // Refresh.
  m_events->EndEvent();
  EXPECT_EQ(m_events->CurrentEvent(), nullptr);
  // A running event is updated in place.
  Configure({LiveEventsConfig(51, now - 5, now + 2 * kLiveEventsDay)});
  ASSERT_NE(m_events->CurrentEvent(), nullptr);
  EXPECT_EQ(m_events->CurrentEvent()->ID, 51);
  // Kept as a plain pointer to compare identity: the update must change the end date on this very
  // object, not put a new event in its place.
  const LiveEvent* running = m_events->CurrentEvent().get();
  Configure({LiveEventsConfig(51, now - 5, now + 3 * kLiveEventsDay)});
  EXPECT_EQ(m_events->CurrentEvent().get(), running);
  EXPECT_EQ(running->EndDate, now + 3 * kLiveEventsDay);
}

TEST_F(LiveEventsFeatureTest, ABundleThatIsNotThereFailsAFrameLaterIsRetriedOnLaterFramesThenTheNextEventRuns) {
  // The host lives in m_world and runs the bundle's load routine as frames step. GlobalContext
  // holds only its address, so the test clears it before the world is destroyed.
  auto& host = m_world.CreateGameObject("LiveEventsHost").AddComponent<yolkrise::testing::RoutineHost>();
  vantrel::features::GlobalContext::Set(&host);
  StartFeatures();
  FetchServerTime();
  const std::int64_t now = kLiveEventsServerNow;
  Configure({LiveEventsConfig(60, now - 10, now + kLiveEventsDay, 1), LiveEventsConfig(61, now - 10, now + kLiveEventsDay)});
  int frames = 0;
  // Each frame fails one load and starts the next, so the state reads Loading at the top of every
  // pass. The third failure drops 60 and lets 61 in, which ends the loop at three; the limit of 20
  // keeps a stuck load from hanging the test.
  while (m_events->CurrentEvent() && m_events->CurrentEvent()->ID == 60 && frames < 20) {
    EXPECT_EQ(m_events->State(), LiveEventState::Loading) << "frame " << frames;
    Frame(1.0 / 60);
    ++frames;
  }
  EXPECT_EQ(frames, 3) << "one load a frame, three loads";
  EXPECT_EQ(m_failed, 3);
  EXPECT_TRUE(m_errors.reports.empty());
  ASSERT_NE(m_events->CurrentEvent(), nullptr);
  EXPECT_EQ(m_events->CurrentEvent()->ID, 61);
  EXPECT_EQ(m_events->State(), LiveEventState::Ready);
  vantrel::features::GlobalContext::Set(nullptr);
}

TEST_F(LiveEventsFeatureTest, ALoadThatAnswersAfterTheFeatureWentAnnouncesNothing) {
  auto& host = m_world.CreateGameObject("LiveEventsHost").AddComponent<yolkrise::testing::RoutineHost>();
  vantrel::features::GlobalContext::Set(&host);
  StartFeatures();
  FetchServerTime();
  const std::int64_t now = kLiveEventsServerNow;
  Configure({LiveEventsConfig(70, now - 10, now + kLiveEventsDay, 1), LiveEventsConfig(71, now - 10, now + kLiveEventsDay, 1)});
  // Holding the event keeps it alive past the feature, so the late answer has an object to land on
  // and its flags can be checked.
  const std::shared_ptr<LiveEvent> kept = m_events->Find(70);
  ASSERT_TRUE(kept->IsLoading);
  m_events.reset();  // 71 goes with the feature; 70 is still held here
  // Three frames are as many as a full set of three failed loads takes, so a retry still being
  // driven would show in the failure count.
  for (int frame = 0; frame < 3; ++frame) Frame(1.0 / 60);
  EXPECT_FALSE(kept->IsLoading) << "its answer arrived";
  EXPECT_FALSE(kept->IsReady);
  EXPECT_EQ(m_failed, 0) << "no one runs it any more: nothing may drive retries";
  EXPECT_EQ(m_ready, 0);
  vantrel::features::GlobalContext::Set(nullptr);
}

}  // namespace
