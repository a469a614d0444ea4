// Server time against the stand-in backend: what a reply must hold, the retries until the
// time is known and the give-up point, the time advancing with the real-time clock, and
// the time questions answered on the server's and the device's clocks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/facades/server_time_utility.hpp"
#include "core/facades/time_utility.hpp"
#include "core/observing/typed_observer_message.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/paths.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/online/backend/backend_settings.hpp"
#include "services/online/backend/server_time_feature.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using vantrel::server_time::ReadServerTimeReply;
using vantrel::server_time::ServerTimeFeature;
using yolkrise::TimeUtility;
using yolkrise::testing::StandInBackend;

// Starts no routine and has no player settings, so the feature moves on only through the calls the
// tests make: Init, OnUpdate and OnPause.
struct ServerTimeNullContext : vantrel::features::IContext {
  engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
  void StopRoutine(engine::RoutineHandle) override {}
  void StopAllRoutines() override {}
  std::shared_ptr<const vantrel::features::PlayerSettingsData> PlayerSettings() const override { return nullptr; }
};

TEST(ServerTimeReply, OnlyAWholePositiveTimestampUnderAnOkResultIsATime) {
  struct Case {
    const char* reply;
    // A number is a time and a text is the reason there is none. Comparing variants also compares
    // which of the two is held.
    std::variant<std::int64_t, std::string> expected;
  };
  // The timestamp must lie under "result" with "status" equal to "ok". An "error" object gives its
  // message, while an "error" that is plain text gives an empty one. 18446744073709551615 does not
  // fit a signed 64-bit number and must be refused, not wrapped to -1. The last row is the
  // server's error line, of which only the part before ";;;" counts.
  const std::vector<Case> cases{
      {R"({"status":"ok","result":{"timestamp":1767225600}})", std::int64_t{1767225600}},
      {R"({"timestamp":1767225600})", std::string("No ServerTime Found")},
      {R"({"status":"ok","timestamp":1767225600})", std::string("No ServerTime Found")},
      {R"({"status":"fine","result":{"timestamp":5}})", std::string("Unknown Error")},
      {R"({"status":5,"result":{"timestamp":5}})", std::string("Unknown Error")},
      {R"({"error":{"code":3,"message":"busy"}})", std::string("busy")},
      {R"({"error":"busy"})", std::string("")},
      {R"({"status":"ok","result":{"timestamp":0}})", std::string("No ServerTime Found")},
      {R"({"status":"ok","result":{"timestamp":-5}})", std::string("No ServerTime Found")},
      {R"({"status":"ok","result":{"timestamp":12.5}})", std::string("No ServerTime Found")},
      {R"({"status":"ok","result":{"timestamp":"12"}})", std::string("No ServerTime Found")},
      {R"({"status":"ok","result":{"timestamp":18446744073709551615}})", std::string("No ServerTime Found")},
      {R"({"status":"ok","result":[1,2]})", std::string("No ServerTime Found")},
      {R"([1,2])", std::string("Null response")},
      {"not json", std::string("Null response")},
      {"", std::string("Null response")},
      {"Error::503::maintenance;;;later", std::string("maintenance")},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadServerTimeReply(c.reply, std::nullopt), c.expected) << c.reply;
  const vantrel::networking::RequestError down{0, "Couldn't connect", true};
  // The body alone would be a valid time of 5, but a failed request wins over whatever text came
  // with it.
  EXPECT_EQ(ReadServerTimeReply(R"({"status":"ok","result":{"timestamp":5}})", down),
            (std::variant<std::int64_t, std::string>(std::string("Couldn't connect"))));
}

class ServerTimeFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPersistentDataPath(m_dir.Path());
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
  }
  void TearDown() override {
    // The feature goes first, while the world, the backend and the context it was given still
    // exist. The clock overrides are shared by the whole process and would otherwise leak into
    // later tests.
    m_feature.reset();
    m_backend.Release();
    engine::WallClock::SetOverride(std::nullopt);
    engine::LocalClock::SetUtcOffsetOverride(std::nullopt);
  }

  // Kept out of SetUp because Init already sends the first request: a test must script replies and
  // set the clocks before it calls this.
  void StartFeature() {
    m_backend.Start();
    m_backend.WriteSettings(m_dir.Path());
    vantrel::BackendSettings::Reset();
    vantrel::AppInfo::SetAppName("com.vantrel.yolkriseandroid");
    vantrel::AppInfo::SetUdid("device-1");
    m_feature = std::make_unique<ServerTimeFeature>();
    m_feature->Init(m_context);
  }
  // Lets the request sent last come back, then steps one frame of `seconds`.
  void Answer(double seconds = 1.0 / 60) {
    m_web->WaitForTransfers();
    Frame(seconds);
  }
  // The step delivers answers and moves the engine's time, and the feature, which is not part of
  // the world, is then updated by hand with the same seconds. In this order OnUpdate already sees
  // an answer that came in the same frame.
  void Frame(double seconds) {
    m_world.Step(seconds);
    m_feature->OnUpdate(static_cast<float>(seconds));
  }
  // The server answers every request with an error line until told otherwise.
  void FailNext(int count) {
    // The status is 200, so the failure has to be read from the body. Each script serves one
    // request; once they are used up the backend answers with its time again.
    for (int i = 0; i < count; ++i) m_backend.Script(StandInBackend::kServerTimePath, {200, "Error::500::no clock"});
  }

  yolkrise::testing::TempDir m_dir;
  StandInBackend m_backend;
  engine::World m_world;
  engine::WebRequestSystem* m_web = nullptr;
  // Declared before m_feature, which is initialised with it and has to be destroyed first.
  ServerTimeNullContext m_context;
  std::unique_ptr<ServerTimeFeature> m_feature;
};

// FetchedTime tells three states apart: 0 is not known yet, -1 is given up, and a positive number
// is the time. It stays 0 through failure 10 and becomes -1 at failure 11. Requests go on after
// that, and the twelfth, the first one not scripted to fail, still sets the time.
TEST_F(ServerTimeFeatureTest, TenFailuresLeaveItUnknownTheEleventhGivesUpAndASuccessStillSetsIt) {
  FailNext(11);
  StartFeature();
  for (int failure = 1; failure <= 11; ++failure) {
    Answer();
    EXPECT_EQ(m_feature->RequestCount(), failure);
    EXPECT_EQ(ServerTimeFeature::FetchedTime(), failure < 11 ? 0 : -1) << "after failure " << failure;
    EXPECT_FALSE(TimeUtility::IsServerTimeAvailable());
    // The tenth of these frames sends the next try. No frame follows before the next Answer, so
    // its failure is not counted too early, and the backend has seen one request more than there
    // were failures.
    for (int frame = 0; frame < 10; ++frame) Frame(1.0);
    m_web->WaitForTransfers();
    EXPECT_EQ(m_backend.RequestCount(StandInBackend::kServerTimePath), std::size_t(failure + 1))
        << "the next try goes 10 s later";
  }
  Answer();
  EXPECT_EQ(ServerTimeFeature::FetchedTime(), 1767225600);
  EXPECT_TRUE(TimeUtility::IsServerTimeAvailable());
  // Retries are signed like the first request, so all of them have to pass the hash check.
  for (const auto& request : m_backend.Requests()) EXPECT_TRUE(request.hashAccepted);
}

// One run through the triggers: Init sends the first request, ten seconds of frames the second,
// and a pause the third, which succeeds. After that neither trigger sends anything.
TEST_F(ServerTimeFeatureTest, RetriesEveryTenSecondsAndAtAPauseAndNeverOnceKnown) {
  FailNext(2);
  int fetchedMessages = 0;
  // Counts into a local variable, so it is removed at the end of the test, before that variable is
  // gone.
  const vantrel::observing::Observer<yolkrise::ServerTimeFetchedMessage> counter(
      [&](const yolkrise::ServerTimeFetchedMessage&) { ++fetchedMessages; });
  yolkrise::ServerTimeFetchedMessage::AddObserver(counter);
  StartFeature();
  Answer();  // the first failure
  ASSERT_EQ(m_backend.RequestCount(StandInBackend::kServerTimePath), 1u);
  for (int i = 0; i < 9; ++i) Frame(1.0);
  m_web->WaitForTransfers();
  EXPECT_EQ(m_backend.RequestCount(StandInBackend::kServerTimePath), 1u) << "9 s: not yet";
  Frame(1.0);
  m_web->WaitForTransfers();
  EXPECT_EQ(m_backend.RequestCount(StandInBackend::kServerTimePath), 2u) << "10 s: again";
  Answer();  // the second failure
  // Sent without waiting for the ten seconds: no frame has passed since the second failure was
  // delivered.
  m_feature->OnPause();
  Answer();
  EXPECT_EQ(m_backend.RequestCount(StandInBackend::kServerTimePath), 3u) << "a pause asks at once";
  EXPECT_TRUE(ServerTimeFeature::HasFetchedTimestamp());
  EXPECT_EQ(fetchedMessages, 1);
  // Thirty seconds would be room for three more tries if the timer were still running.
  for (int i = 0; i < 30; ++i) Frame(1.0);
  m_feature->OnPause();
  m_web->WaitForTransfers();
  EXPECT_EQ(m_backend.RequestCount(StandInBackend::kServerTimePath), 3u) << "known: never asked again";
  yolkrise::ServerTimeFetchedMessage::RemoveObserver(counter);
}

// The device's date is moved back by decades after the time is known. The result must still grow
// by exactly the 90 seconds of frames, so the wall clock has no part in it.
TEST_F(ServerTimeFeatureTest, CurrentTimeFollowsTheRealTimeClockWhileTheWallClockJumps) {
  engine::WallClock::SetOverride(std::chrono::sys_days{std::chrono::year{2030} / 5 / 1});
  m_backend.SetTime(1767225600);
  StartFeature();
  // The reply is delivered in a frame of 0.4 s, and the time read next is still exactly the
  // server's: counting starts at the reply.
  Answer(0.4);
  ASSERT_TRUE(ServerTimeFeature::HasFetchedTimestamp());
  const std::int64_t start = ServerTimeFeature::CurrentTime();
  EXPECT_EQ(start, 1767225600);
  engine::WallClock::SetOverride(std::chrono::sys_days{std::chrono::year{2001} / 1 / 1});  // the player moves the clock
  for (int i = 0; i < 90; ++i) Frame(1.0);
  EXPECT_EQ(ServerTimeFeature::CurrentTime(), start + 90);
  EXPECT_EQ(TimeUtility::ConvertToEpochSeconds(ServerTimeFeature::ServerTimeNowFor(false)), start + 90);
}

// ServerTimeNowFor takes the debug choice as an argument, so both rules are tested in any build.
// The device stands at 03:00 UTC with an offset of two hours, which makes its local time 7200 s
// later.
TEST_F(ServerTimeFeatureTest, ServerTimeNowIsTheServersInReleaseAndTheDeviceClockInDebug) {
  const auto device = std::chrono::sys_days{std::chrono::year{2030} / 5 / 1} + std::chrono::hours{3};
  engine::WallClock::SetOverride(device);
  engine::LocalClock::SetUtcOffsetOverride(std::chrono::hours{2});
  StartFeature();
  Answer();
  ASSERT_TRUE(TimeUtility::IsServerTimeAvailable());
  const std::int64_t deviceLocal = TimeUtility::ConvertToEpochSeconds(device) + 7200;
  EXPECT_EQ(TimeUtility::ConvertToEpochSeconds(ServerTimeFeature::ServerTimeNowFor(false)), 1767225600);
  EXPECT_EQ(TimeUtility::ConvertToEpochSeconds(ServerTimeFeature::ServerTimeNowFor(true)), deviceLocal);
  // This build's own rule, through the facade.
  EXPECT_EQ(TimeUtility::ServerTimeNowTicksInSecond(), engine::kIsDebugBuild ? deviceLocal : 1767225600);
  EXPECT_EQ(vantrel::online::ServerTimeUtility::ServerTimeTodayMidnightTicksInSecond(),
            TimeUtility::ServerTimeTodayMidnightTicksInSecond());
}

// The moment is one second before midnight UTC. With the offset of two hours the device already
// shows 01:59:59 on 15 March, yet the day's start must still be that of 14 March, because midnight
// is taken in UTC.
TEST(TimeUtilityClocks, DeviceTimeCarriesTheUtcOffsetAndMidnightIsTheUtcDaysStart) {
  const auto unix = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{23} +
                    std::chrono::minutes{59} + std::chrono::seconds{59};
  engine::WallClock::SetOverride(unix);
  engine::LocalClock::SetUtcOffsetOverride(std::chrono::hours{2});
  const std::int64_t unixSeconds = TimeUtility::ConvertToEpochSeconds(unix);
  EXPECT_EQ(TimeUtility::DeviceTimeNowTicksInSecond(), unixSeconds + 7200);
  // Despite its name this carries the offset too; it is the device time scaled from seconds to
  // ticks.
  EXPECT_EQ(TimeUtility::EpochTicks(), (unixSeconds + 7200) * TimeUtility::TicksPerSecond);
  // No server time registered: the facade's server clock is the device's UTC clock.
  const std::int64_t dayStart = TimeUtility::ConvertToEpochSeconds(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14});
  EXPECT_EQ(TimeUtility::ServerTimeTodayMidnightTicksInSecond(), dayStart);
  // One second more crosses midnight UTC, and the day's start jumps by a full 86400 s.
  engine::WallClock::SetOverride(unix + std::chrono::seconds{1});
  EXPECT_EQ(TimeUtility::ServerTimeTodayMidnightTicksInSecond(), dayStart + 86400);
  EXPECT_EQ(TimeUtility::ConvertEpochSecondsToSystemDateTime(86400).time_since_epoch(), std::chrono::seconds{86400});
  engine::WallClock::SetOverride(std::nullopt);
  engine::LocalClock::SetUtcOffsetOverride(std::nullopt);
}

}  // namespace
