/*
 * Compares what two loggers and the toast write to the engine log, by text, level and count. The
 * runtime logger obeys a switch, the tag logger obeys the kind of build, and the toast needs its
 * own switch as well as the runtime logger's. The fixture captures the log while a test body makes
 * its calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/logging/build_info.hpp"
#include "core/logging/log_utility.hpp"
#include "core/logging/native_features.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "core/logging/toast.hpp"
#include "engine/log/log.hpp"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using RuntimeLog = vantrel::runtime::LogUtility;
using TagLog = vantrel::LogUtility;
using vantrel::runtime::BuildInfo;
using vantrel::runtime::Toast;

// The switches are process-wide: each test starts from both switched on, whatever ran before.
class Loggers : public ::testing::Test {
 protected:
  Loggers() {
    RuntimeLog::SetLogEnabled(true);
    Toast::SetEnabled(true);
  }
  // Members are built before the constructor body and the fixture is made anew for each test, so a
  // test sees no lines captured by an earlier one.
  LogCapture m_capture;
};

TEST_F(Loggers, RuntimeLoggerWritesFormattedLinesAtTheirLevelsWhileSwitchedOn) {
  RuntimeLog::Verbose("Initialise: {0}", "Persistence (PersistenceManagerComponent)");
  // Placeholders choose by number, not by position: {1} takes "two" and {0} takes 3.
  RuntimeLog::Warning("{1} of {0}", 3, "two");
  RuntimeLog::Error("plain");
  RuntimeLog::Exception(std::runtime_error("boom"));
  const auto lines = m_capture.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "Initialise: Persistence (PersistenceManagerComponent)");
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[1].text, "two of 3");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(lines[3].text, "boom");
  EXPECT_EQ(lines[3].level, LogLevel::Exception);
}

TEST_F(Loggers, RuntimeLoggerIsSilentWhenSwitchedOffAndNeverFormats) {
  RuntimeLog::SetLogEnabled(false);
  int formatted = 0;
  // The callback stands in for formatting work; a counter still at 0 proves it was not run.
  RuntimeLog::RunIfLogEnabled([&] { ++formatted; });
  RuntimeLog::Verbose("{0}", 1);
  RuntimeLog::Warning("{0}", 1);
  RuntimeLog::Error("{0}", 1);
  RuntimeLog::Exception(std::runtime_error("boom"));
  EXPECT_EQ(formatted, 0);
  EXPECT_TRUE(m_capture.Lines().empty());
}

TEST_F(Loggers, AssertionNeverWritesAndABadFormatIsWrittenAsItStands) {
  RuntimeLog::Assertion("always {0}", 1);
  // There is no argument number 3, so the text goes out unchanged instead of being lost. It is the
  // one line captured, since Assertion writes nothing even with the log switched on.
  RuntimeLog::Verbose("missing {3}", 1);
  const auto lines = m_capture.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "missing {3}");
}

TEST_F(Loggers, TagLoggerWritesRichTextOnlyInDevelopmentBuilds) {
  TagLog::Verbose("Billing", "ready", "yellow");
  TagLog::Error("Billing", "no store");
  TagLog::Warning("Billing", "slow");
  TagLog::Exception(std::runtime_error("trace"));
  const auto lines = m_capture.Lines();
  // Both kinds of build are covered: outside a debug build the four calls must leave nothing, and
  // the early return skips the line checks.
  if (!BuildInfo::IsDebugBuild()) {
    EXPECT_TRUE(lines.empty());
    return;
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "<color=yellow><b>Billing:</b> ready</color>");
  // Error writes what Verbose writes, at the ordinary level; no colour leaves the tag empty.
  EXPECT_EQ(lines[1].text, "<color=><b>Billing:</b> no store</color>");
  EXPECT_EQ(lines[1].level, LogLevel::Info);
  EXPECT_EQ(lines[2].level, LogLevel::Warning);
  EXPECT_EQ(lines[3].text, "<color=><b>Exception:</b> trace</color>");
}

TEST_F(Loggers, ToastNeedsBothSwitches) {
  struct Case {
    bool toast;
    bool log;
    bool written;
  };
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    // Without this, the toast written in the first case would still be counted in the second.
    m_capture.Clear();
    // Sets the switch by another route than the constructor does; the third case shows that it
    // reaches the toast.
    vantrel::runtime::NativeFeatures::SetToastEnabled(c.toast);
    RuntimeLog::SetLogEnabled(c.log);
    Toast::ShowToast("Skin unlocked", true);
    EXPECT_EQ(m_capture.Count("Toast: Skin unlocked"), c.written ? 1 : 0) << c.toast << c.log;
  }
}

}  // namespace
