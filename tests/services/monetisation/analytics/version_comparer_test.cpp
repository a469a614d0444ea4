/*
 * Runs pairs of version texts through CompareVersions in both directions, so swapping the
 * arguments must turn the result round.
 */
#include <gtest/gtest.h>

#include "services/monetisation/analytics/version_comparer.hpp"

namespace {

using yolkrise::VersionComparer;

TEST(VersionComparer, ComparesPaddedPartsAndRanksALeadingPieceBelow) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // Parts are compared as padded text, not as numbers: 9 ranks below 10, but 1000 ranks below 999.
  const Case cases[] = {
      {"1.0.0.9", "1.0.0.10", -1}, {"1.0", "1.0.0", -1},     {"1.0.0.04", "1.0.0.4", 0}, {"1.0.0.4", "1.0.0.4", 0},
      {"1.0.0.5", "1.0.0.4", 1},   {"2", "1.9.9", 1},        {"", "1.0.0.10", -1},       {"1.0.1000", "1.0.999", -1},
      {"1.a", "1.b", -1},          {"..", ".", 1},           {"", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersionComparer::CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(VersionComparer::CompareVersions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
}

}  // namespace
