// Crash and error reports against the stand-in backend: one crash report per run for the
// first error or exception, what the ignore list and blank traces hold back, messages from
// worker threads reported on the main thread, and named errors reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/facades/error_logger.hpp"
#include "engine/log/log.hpp"
#include "services/monetisation/analytics/crash_reporter.hpp"
#include "services/monetisation/analytics/error_log_reporter.hpp"
#include "services/online/backend/service_log_upload.hpp"
#include "services/online/logs/log_features.hpp"
#include "tests/support/log_upload_world.hpp"

namespace {

using vantrel::crash_logger::CrashReporter;
using yolkrise::testing::StandInBackend;

// Each test starts the reporter it needs, so at most one of the two pointers is set, and the
// feature test at the end sets neither. Lines are then logged through the static loggers, Settle
// carries them through, and Sent reads what reached the backend.
class CrashAndErrorReportsTest : public ::testing::Test {
 protected:
  // Drops the reporters while the world they send through is still whole. Member order gives the
  // same result, because both are declared below m_env and are destroyed before it, so keep them
  // there.
  void TearDown() override {
    m_crashes.reset();
    m_errors.reset();
  }
  // Takes over the ignore list by moving it into the reporter. A second call in one test would
  // build the new reporter before the old one is destroyed, leaving two alive for a moment.
  void StartCrashes(std::vector<std::string> ignoreList = {}) {
    m_crashes = std::make_unique<CrashReporter>(vantrel::ServiceLogUpload::ForEndpoint("CrashLog"), true,
                                                std::move(ignoreList));
  }
  // The queued logger owns the reporter it wraps. Tests speak to the static ErrorLogger and never
  // hand it this object, so building it here is the whole connection a test has to make.
  void StartErrors() {
    m_errors = std::make_unique<vantrel::analytics::QueuedErrorLogger>(std::make_unique<vantrel::analytics::ErrorLogReporter>(
        vantrel::ServiceLogUpload::ForEndpoint("ErrorLog"), true));
  }
  void Settle() {
    m_env.Settle(
        [this] {
          // Tests that start the error logger alone have no crash reporter, so the pointer is
          // checked before its pending reports are delivered.
          if (m_crashes) m_crashes->DeliverPending();
        },
        10);
  }
  // Picks one named item out of the requests made to a path. Checks that use front(), back() or a
  // whole list rely on the values coming in the order they were sent.
  std::vector<std::string> Sent(const char* path, const char* item) const { return m_env.Sent(path, item); }

  // The world starts at 13:05 on 1 January 2026, which is the "01/01/2026 01:05:00 PM" expected at
  // the head of a crash report. Changing this time means changing that text.
  yolkrise::testing::LogUploadWorld m_env{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} +
                                          std::chrono::hours{13} + std::chrono::minutes{5}};
  // This reference and the next bind to parts of m_env, so m_env has to be declared, and therefore
  // built, before them.
  const yolkrise::testing::TempDir& m_dir = m_env.dir;
  StandInBackend& m_backend = m_env.backend;
  std::unique_ptr<CrashReporter> m_crashes;
  std::unique_ptr<vantrel::analytics::QueuedErrorLogger> m_errors;
};

TEST(CrashReportDate, TicksPrintOnATwelveHourClock) {
  using namespace std::chrono;
  // Turns a calendar time into ticks: the ticks at the Unix epoch plus the seconds since then
  // times the ticks in one second. Seven seconds past noon therefore add seven times
  // kTicksPerSecond to noon's value.
  const auto ticksOf = [](sys_seconds at) {
    return vantrel::analytics::kUnixEpochTicks + at.time_since_epoch().count() * vantrel::analytics::kTicksPerSecond;
  };
  // Day and month differ on purpose: 4 March must print as 04/03, so swapping the two would show.
  const sys_days day = year{2026} / 3 / 4;
  // Midnight is hour 0 but prints as 12 AM; noon below keeps its 12 and turns to PM, and 23:59
  // becomes 11:59 PM.
  EXPECT_EQ(vantrel::crash_logger::FormatCrashDate(ticksOf(day)), "04/03/2026 12:00:00 AM");
  EXPECT_EQ(vantrel::crash_logger::FormatCrashDate(ticksOf(day + hours{12} + seconds{7})), "04/03/2026 12:00:07 PM");
  EXPECT_EQ(vantrel::crash_logger::FormatCrashDate(ticksOf(day + hours{23} + minutes{59})), "04/03/2026 11:59:00 PM");
  // Zero ticks is the first moment of year 1, which also shows the year padded to four digits.
  EXPECT_EQ(vantrel::crash_logger::FormatCrashDate(0), "01/01/0001 12:00:00 AM");
}

TEST_F(CrashAndErrorReportsTest, AnErrorThenAnExceptionGiveOneReportForTheFirst) {
  StartCrashes();
  // The two lower levels must not use up the single report: the reason checked below is the
  // error's text, not one of these.
  engine::Log::Info("an ordinary line");
  engine::Log::Warning("a warning");
  engine::Log::Error("the first failure");
  engine::Log::WriteWithStackTrace(engine::LogLevel::Exception, "the second failure", "at Bird.Fly()");
  Settle();
  const std::vector<std::string> crashes = Sent(StandInBackend::kCrashLogPath, "crashLog");
  ASSERT_EQ(crashes.size(), 1u);
  const std::string& text = crashes.front();
  // Searching backwards from position 0 can match only at position 0, so this asks whether the
  // text starts with these three lines.
  EXPECT_EQ(text.rfind("date = 01/01/2026 01:05:00 PM\nbuildVersion = 1.4.2\nversionCode = 57\n", 0), 0u) << text;
  // Compared letter for letter, key spelling included, up to the stack trace, whose content is
  // left open.
  EXPECT_NE(text.find("\nudid = device-1\nreason = the first failure\nstrackTrace = "), std::string::npos) << text;
  EXPECT_EQ(Sent(StandInBackend::kCrashLogPath, "appName"), (std::vector<std::string>{"com.vantrel.yolkriseandroid"}));
  EXPECT_TRUE(m_crashes->HasReported());
  // A delivered report leaves the queue, so nothing is left to be sent a second time.
  EXPECT_EQ(m_crashes->Queue().Count(), 0u);
}

TEST_F(CrashAndErrorReportsTest, IgnoredMessagesAndBlankTracesLeaveTheReporterReady) {
  // Every text contains the empty string, so an empty entry taken as a plain search would hold
  // back "a real one" below as well.
  StartCrashes({"", "AdLoader"});
  engine::Log::Error("AdLoader timed out");
  // The message itself does not name AdLoader; the trace does, which shows that the list is held
  // against both.
  engine::Log::WriteWithStackTrace(engine::LogLevel::Exception, "boom", "at AdLoader.Load()");
  engine::Log::WriteWithStackTrace(engine::LogLevel::Exception, "blank trace", " \n\t");
  Settle();
  EXPECT_TRUE(Sent(StandInBackend::kCrashLogPath, "crashLog").empty()) << "an empty entry matches nothing";
  // A message that was held back does not spend the run's one report, so the next real error still
  // gets through.
  EXPECT_FALSE(m_crashes->HasReported());
  engine::Log::Error("a real one");
  Settle();
  const std::vector<std::string> crashes = Sent(StandInBackend::kCrashLogPath, "crashLog");
  ASSERT_EQ(crashes.size(), 1u);
  EXPECT_NE(crashes.front().find("reason = a real one"), std::string::npos);
}

TEST_F(CrashAndErrorReportsTest, WorkerThreadFailuresAreReportedOnceFromTheMainThread) {
  StartCrashes();
  std::vector<std::thread> workers;
  // Eight threads log twenty errors each, 160 in all, and one report may come of them. The index
  // is captured by value because the loop changes it while the threads run.
  for (int i = 0; i < 8; ++i)
    workers.emplace_back([i] {
      for (int j = 0; j < 20; ++j) engine::Log::Error("worker " + std::to_string(i) + " failed");
    });
  // Joining first means that all the calls have returned, so the missing folder checked next is
  // not just a matter of looking too early.
  for (std::thread& worker : workers) worker.join();
  EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "Crashes")) << "nothing is reported off the main thread";
  Settle();
  const std::vector<std::string> crashes = Sent(StandInBackend::kCrashLogPath, "crashLog");
  ASSERT_EQ(crashes.size(), 1u);
  // Which worker comes first is up to the scheduler, so the number after the prefix is not
  // checked.
  EXPECT_NE(crashes.front().find("reason = worker "), std::string::npos);
}

TEST_F(CrashAndErrorReportsTest, ANamedErrorIsReportedOnceWithTheDeviceAndVersion) {
  StartErrors();
  // An error with an empty message is dropped without using up its name, so the same name with a
  // text, three calls later, is still reported.
  vantrel::analytics::ErrorLogger::LogErrorMessage("Empty message", "");
  vantrel::analytics::ErrorLogger::LogErrorMessage("Failed log event.", "name=x; category=y");
  // The message differs but the name is the same, and the name decides what counts as a repeat, so
  // this one is not sent.
  vantrel::analytics::ErrorLogger::LogErrorMessage("Failed log event.", "name=z; category=w");
  vantrel::analytics::ErrorLogger::LogErrorMessage("Empty message", "now with one");
  Settle();
  EXPECT_EQ(Sent(StandInBackend::kErrorLogPath, "errorDescription"),
            (std::vector<std::string>{"Failed log event.", "Empty message"}));
  const std::vector<std::string> details = Sent(StandInBackend::kErrorLogPath, "additionalInfo");
  ASSERT_EQ(details.size(), 2u);
  // Each pair is written as key=value followed by a semicolon and a space. The message goes in
  // unescaped, so its own separators look just like the outer ones.
  EXPECT_EQ(details.front(), "message=name=x; category=y; udid=device-1; version=1.4.2 57; ");
  EXPECT_EQ(details.back(), "message=now with one; udid=device-1; version=1.4.2 57; ");
}

TEST_F(CrashAndErrorReportsTest, TheFeaturesSendInReleaseByDefaultAndReportAtTheNextFrame) {
  vantrel::features::CrashLoggerFeature crashFeature;
  vantrel::features::ErrorLogFeature errorFeature;
  EXPECT_TRUE(crashFeature.SendReportsInReleaseMode());
  EXPECT_FALSE(crashFeature.SendReportsInDebugMode());
  crashFeature.SetIsEnabled(true);
  errorFeature.SetIsEnabled(true);
  // The smallest context Init can be given: routines handed to it are dropped without running, and
  // there are no player settings. What is reported below therefore depends on neither.
  struct CrashFeatureContext : vantrel::features::IContext {
    engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
    void StopRoutine(engine::RoutineHandle) override {}
    void StopAllRoutines() override {}
    std::shared_ptr<const vantrel::features::PlayerSettingsData> PlayerSettings() const override { return nullptr; }
  } context;
  crashFeature.Init(context);
  errorFeature.Init(context);
  ASSERT_NE(crashFeature.Reporter(), nullptr);
  engine::Log::Error("heard by the feature");
  vantrel::analytics::ErrorLogger::LogErrorMessage("Feature error", "x");
  // One frame is passed to the crash feature by hand; the Settle call after it gets no callback,
  // because m_crashes is not set in this test.
  crashFeature.OnUpdate(1.0f / 60);
  m_env.Settle(nullptr, 5);
  EXPECT_EQ(crashFeature.Reporter()->HasReported(), true);
  // Whether reports are sent depends on the build, so the expected counts follow the feature's own
  // answer. The reported flag and the Crashes folder are expected either way.
  const bool sends = crashFeature.SendReports();
  EXPECT_EQ(m_backend.RequestCount(StandInBackend::kCrashLogPath), sends ? 1u : 0u);
  EXPECT_EQ(m_backend.RequestCount(StandInBackend::kErrorLogPath), sends ? 1u : 0u);
  EXPECT_EQ(std::filesystem::exists(m_dir.Path() / "Crashes"), true);
}

}  // namespace
