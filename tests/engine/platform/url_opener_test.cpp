// Addresses opened outside the game: only https and the store's link, recorded on the desktop.
#include <gtest/gtest.h>

#include "engine/log/log.hpp"
#include "engine/platform/url_opener.hpp"

namespace {

using engine::UrlOpener;

TEST(UrlOpener, OpensOnlyHttpsAndTheStoreLinkAndRefusesTheRestWithALogLine) {
  struct Case {
    const char* address;
    bool opened;
  };
  const Case cases[] = {
      {"https://yolkrise.example/terms", true},
      {"market://details?id=com.vantrel.yolkrise", true},
      {"http://yolkrise.example/terms", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"market://details?id=", false},
      {"https://evil.example/a b", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // The record of opened addresses is shared by the process, so it is emptied for each case, and
    // the fresh log capture counts that case's lines alone. An opened address must log no warning,
    // a refused one exactly one.
    UrlOpener::Reset();
    engine::LogCapture log;
    EXPECT_EQ(UrlOpener::Open(c.address), c.opened) << c.address;
    EXPECT_EQ(UrlOpener::Opened().size(), c.opened ? 1u : 0u) << c.address;
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), c.opened ? 0 : 1) << c.address;
  }
  UrlOpener::Reset();
}

TEST(UrlOpener, TheStoreLinkOpensTheStoresWebPageOnTheDesktop) {
  UrlOpener::Reset();
  // An assertion that ends the test, because back() on an empty record would be undefined.
  ASSERT_TRUE(UrlOpener::Open("market://details?id=com.vantrel.yolkrise"));
  EXPECT_EQ(UrlOpener::Opened().back(), "https://play.google.com/store/apps/details?id=com.vantrel.yolkrise");
  UrlOpener::Reset();
}

// A lone "%" at the end, "%zz" with no hex digits and "%4" cut short are copied through unchanged,
// so decoding neither fails nor loses characters.
TEST(UrlOpener, PercentDecodingUndoesEscapesAndKeepsBrokenOnes) {
  EXPECT_EQ(UrlOpener::PercentDecode("https%3A%2F%2Fyolkrise.example%2Fterms"), "https://yolkrise.example/terms");
  EXPECT_EQ(UrlOpener::PercentDecode("100%"), "100%");
  EXPECT_EQ(UrlOpener::PercentDecode("%zz%4"), "%zz%4");
  EXPECT_EQ(UrlOpener::PercentDecode("a%20b"), "a b");
}

}  // namespace
