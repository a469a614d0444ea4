/*
 * Checks how `ParseCountryGroups` turns text such as "15(US,CA):20(DE)" into ordered groups of a
 * level and its countries, and that a malformed entry costs only itself.
 */
#include <gtest/gtest.h>

#include "engine/log/log.hpp"
#include "ui/popups/rate_me_country_group.hpp"

namespace {

using yolkrise::ParseCountryGroups;

// The first group, in configured order, that holds the code.
std::int32_t LevelFor(const std::vector<yolkrise::RateMeCountryGroup>& groups, std::string_view code) {
  for (const auto& group : groups)
    if (group.ContainsCountry(code)) return group.InitialLevel;
  // No configured level is negative in these tests, so -1 can stand for "no group holds the code".
  return -1;
}

TEST(RateMeCountryGroups, EachEntryGivesALevelAndItsCountriesMatchedIgnoringCase) {
  const auto groups = ParseCountryGroups("15(US,CA):20(DE,AT,CH)");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(LevelFor(groups, "ca"), 15);
  EXPECT_EQ(LevelFor(groups, "ch"), 20);
  EXPECT_EQ(LevelFor(groups, "fr"), -1);
}

TEST(RateMeCountryGroups, ABlankAfterACommaStaysAndNeverMatches) {
  const auto groups = ParseCountryGroups("15(US, CA)");
  // The second code is kept as " CA" with its blank, so "ca" differs from it by more than case.
  EXPECT_EQ(LevelFor(groups, "ca"), -1);
  EXPECT_EQ(LevelFor(groups, "us"), 15);
}

TEST(RateMeCountryGroups, BrokenEntriesAreSkippedWithALogLineNamingThem) {
  // In turn: no brackets, no closing bracket, no level, and a level too large for 32 bits.
  for (const char* entry : {"15US", "15(US", "(US)", "99999999999(US)"}) {
    engine::LogCapture log;
    const auto groups = ParseCountryGroups(std::string(entry) + ":20(DE)");
    // The good entry after the broken one must survive.
    ASSERT_EQ(groups.size(), 1u) << entry;
    EXPECT_EQ(groups[0].InitialLevel, 20);
    EXPECT_TRUE(log.Contains(std::string("\"") + entry + "\"")) << entry;
  }
  EXPECT_TRUE(ParseCountryGroups("").empty());
}

}  // namespace
