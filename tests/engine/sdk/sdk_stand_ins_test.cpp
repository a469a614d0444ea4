// The desktop stand-ins of the outside services' SDKs and plug-ins, as their JSON lines show
// them: the analytics SDK's dependency check answered on a thread of its own, a purchase's
// receipt written only by its tail, the Localytics plug-in reading the game's event text and
// refusing what is not one, and the device profile's referrer and deferred link.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/install_referrer_plugin.hpp"
#include "engine/platform/paths.hpp"
#include "engine/sdk/analytics_sdk.hpp"
#include "engine/sdk/attribution_sdk.hpp"
#include "engine/sdk/localytics_plugin.hpp"
#include "engine/sdk/social_sdk.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using StandInJson = nlohmann::ordered_json;

// Points the persistent data path at a folder made for the test, so the lines a test reads back
// are its own.
class SdkStandInsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPersistentDataPath(dir.Path());
    // The recorder is one instance shared by all tests, so it is reset once the path leads to the
    // new folder.
    engine::AnalyticsEventRecorder::Shared().Reset();
  }
  // Reads the file afresh on each call. A file that was not written gives an empty list, and a
  // line that isn't JSON makes parse throw, which fails the test.
  std::vector<StandInJson> StandInLines() const {
    std::vector<StandInJson> lines;
    std::ifstream file(dir.Path() / engine::AnalyticsEventRecorder::kFileName);
    for (std::string line; std::getline(file, line);) lines.push_back(StandInJson::parse(line));
    return lines;
  }
  yolkrise::testing::TempDir dir;
};

TEST_F(SdkStandInsTest, TheAnalyticsSdkAnswersItsDependencyCheckOnAThreadOfItsOwn) {
  engine::JsonLinesAnalyticsSdk sdk;
  std::thread::id answeredOn;
  bool available = false;
  // The callback writes to locals from another thread, so they may be read only after the second
  // check has waited for it.
  sdk.CheckDependencies([&](bool ok, const std::string&) {
    answeredOn = std::this_thread::get_id();
    available = ok;
  });
  sdk.CheckDependencies(nullptr);  // waits for the first answer before the next check
  EXPECT_TRUE(available);
  // A default thread id differs from this thread's as well, so this check means something only
  // together with the one on available, which proves the callback ran.
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  sdk.LogEvent("Game_Start", {{"level_id", "3"}});
  const auto lines = StandInLines();
  // Stops the test here if the line is missing, since indexing an empty vector below would be
  // undefined.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["network"], "Firebase");
  EXPECT_EQ(lines[0]["data"]["level_id"], "3");
}

TEST_F(SdkStandInsTest, APurchasesReceiptAndSignatureAreWrittenOnlyByTheirTails) {
  engine::JsonLinesAttributionSdk sdk;
  engine::AttributionPurchase purchase;
  purchase.productId = "coins_1";
  purchase.receipt = "whole-receipt-QWERTY";
  purchase.signature = "whole-signature-ZXCVBN";
  sdk.Transaction(purchase);
  // Reads the raw text instead of parsed lines, so a leaked receipt is found whichever field it
  // ended up in.
  std::ifstream file(dir.Path() / engine::AnalyticsEventRecorder::kFileName);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Receipt and signature both begin with "whole-", so one search covers the two. Of
  // "whole-receipt-QWERTY" the file may hold "...QWERTY".
  EXPECT_EQ(text.find("whole-"), std::string::npos) << text;
  EXPECT_NE(text.find("...QWERTY"), std::string::npos) << text;
}

TEST_F(SdkStandInsTest, TheLocalyticsPluginTagsTheGamesEventTextAndDropsAnythingElse) {
  const auto plugin = engine::DesktopLocalyticsPlugin::Make();
  const engine::LogCapture log;
  // Attributes is JSON text inside a JSON string. Finding level_id under data below shows that it
  // was parsed a second time and not stored as one string.
  plugin->CallStatic("tagEvent", {std::string(R"({"Name":"Game_Start","Attributes":"{\"level_id\":\"3\"}","CustomerValueIncrease":2.5})")});
  // In turn: text that isn't JSON, JSON that isn't an object, an object without a name, and a name
  // that isn't text.
  for (const char* bad : {"not json", "[1]", R"({"Attributes":"{}"})", R"({"Name":7})"})
    plugin->CallStatic("tagEvent", {std::string(bad)});
  // A call with no argument at all is refused the same way and makes the fifth logged line.
  plugin->CallStatic("tagEvent", {});
  plugin->CallStatic("setCustomDimension", {6, std::string("partner_x")});
  plugin->CallStatic("setPrivacyOptedOut", {true});
  const auto lines = StandInLines();
  // One event, one dimension and one switch; the five refused calls left no line behind.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "Game_Start");
  EXPECT_EQ(lines[0]["data"]["level_id"], "3");
  EXPECT_EQ(lines[0]["customer_value"], 2.5);
  EXPECT_EQ(lines[1]["dimension"], 6);
  EXPECT_EQ(lines[2]["switch"], "privacy_opted_out");
  EXPECT_EQ(log.Count("an event that is not"), 5);
}

TEST(DeviceProfileText, TheReferrerAndTheDeferredLinkAreTextsOrNone) {
  // Needs no data folder, because Parse works on the text it is given.
  const auto both = engine::DeviceProfile::Parse(R"({"InstallReferrer":"utm_source=a","DeferredAppLink":"yr://x"})");
  EXPECT_EQ(both.installReferrer, "utm_source=a");
  EXPECT_EQ(both.deferredAppLink, "yr://x");
  const engine::LogCapture log;
  // A number and a null are both of the wrong kind. Each leaves its field empty and logs a
  // warning, hence two.
  const auto wrong = engine::DeviceProfile::Parse(R"({"InstallReferrer":5,"DeferredAppLink":null})");
  EXPECT_FALSE(wrong.installReferrer);
  EXPECT_FALSE(wrong.deferredAppLink);
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 2);
  // An absent key also leaves the field empty.
  EXPECT_FALSE(engine::DeviceProfile::Parse("{}").installReferrer);
}

}  // namespace
