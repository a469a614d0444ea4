/*
 * Checks the small rules behind the analytics: which countries log, how a list of milestones is
 * read, and how stored settings and counters behave at their limits. The country rule and the
 * parser get all their input as arguments, so only the settings test needs a sandbox for stored
 * values. Rejected input is checked twice, by the value returned and by the number of warnings in
 * the log.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/settings/prefs_wrapper.hpp"
#include "engine/log/log.hpp"
#include "services/monetisation/analytics/analytics_settings.hpp"
#include "services/monetisation/analytics/comma_list.hpp"
#include "services/monetisation/analytics/games_completed_milestones.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using yolkrise::AnalyticsSettings;

// One row of the table: the four arguments of the rule, in call order, and whether events are
// logged.
struct CountryCase {
  const char* country;
  bool useEnabledCheck;
  const char* enabled;
  const char* disabled;
  bool logs;
};

TEST(LocalyticsCountryRule, FollowsTheEnabledOrTheDisabledList) {
  const CountryCase cases[] = {
      {"us", true, "us,gb", "", true},
      {"US", true, "us,gb", "", true},      // the country is compared in lower case
      {"gb", true, "US,GB", "", true},      // and so are the entries
      {"fr", true, "us,gb", "", false},
      {"us", true, "", "", false},          // an unset enabled list admits nobody
      {"us", true, " us", "", false},       // entries are not trimmed
      {"", true, "us,", "", false},         // a trailing comma's empty entry matches nothing
      {"", true, "us,,gb", "", false},
      {"", true, "", "", false},
      {"fr", false, "", "", true},          // off: every country not disabled logs
      {"fr", false, "us", "fr,de", false},
      {"", false, "", ",", true},           // an empty country matches no entry
      {"de", false, "", "fr,de,", false},
  };
  for (const CountryCase& c : cases)
    EXPECT_EQ(yolkrise::IsEventLoggingEnabledForCountry(c.country, c.useEnabledCheck, c.enabled, c.disabled), c.logs)
        << '"' << c.country << "\" check " << c.useEnabledCheck << " enabled \"" << c.enabled << "\" disabled \""
        << c.disabled << '"';
}

TEST(GamesCompletedMilestones, ReadsDecimalPartsWithBlanksAndSkipsTheRestWithALogLine) {
  engine::LogCapture log;
  EXPECT_EQ(yolkrise::ParseGamesCompletedMilestones("10, 50,x,100"), (std::vector<std::int32_t>{10, 50, 100}));
  EXPECT_EQ(log.Count("\"x\""), 1);
  // Blanks around 7 are dropped. The empty part, "12a" and 99999999999, which is beyond 32 bits,
  // are skipped.
  EXPECT_EQ(yolkrise::ParseGamesCompletedMilestones(" 7 ,,12a,99999999999"), (std::vector<std::int32_t>{7}));
  // One warning for "x" and three for the parts skipped in the second call.
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 4);
}

TEST(AnalyticsSettings, AKeyOfTheWrongKindReadsAsItsDefaultWithALogLine) {
  yolkrise::testing::PersistentSandbox sandbox;
  using vantrel::runtime::PrefsWrapper;
  PrefsWrapper::SetString("YR.RV_COUNT_KEY", "garbage");
  // A float of 1.0 is not taken as true: the type has to match, so the default is returned.
  PrefsWrapper::SetFloat("Localytics_Logging_Flag_Key", 1.0f);
  PrefsWrapper::SetInt("SESSION_COUNT_KEY", 4);
  engine::LogCapture log;
  EXPECT_EQ(AnalyticsSettings::ReadInt("YR.RV_COUNT_KEY", 0), 0);
  EXPECT_FALSE(AnalyticsSettings::ReadBool("Localytics_Logging_Flag_Key", false));
  EXPECT_EQ(AnalyticsSettings::ReadInt("SESSION_COUNT_KEY", 0), 4);
  EXPECT_EQ(AnalyticsSettings::ReadInt("absent", 9), 9);
  // Only the two keys of the wrong type are logged; the absent one returns its default silently.
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 2);
}

TEST(AnalyticsSettings, CountersStopAtTheLargest32BitValue) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(AnalyticsSettings::Incremented(0), 1);
  EXPECT_EQ(AnalyticsSettings::Incremented(kMax - 1), kMax);
  // Adding one here would overflow a signed integer, which is undefined behaviour, so the counter
  // stays where it is.
  EXPECT_EQ(AnalyticsSettings::Incremented(kMax), kMax);
}

}  // namespace
