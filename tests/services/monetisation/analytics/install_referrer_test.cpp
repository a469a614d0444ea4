// The install referrer in the real game: the store's answer comes on the plug-in's own thread
// and is taken on the main thread, its campaign source and medium are kept and saved, the
// cross-promotion dimension follows them, and the question is asked again in a later run only
// while the store could not answer it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "core/settings/prefs_wrapper.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/install_referrer_plugin.hpp"
#include "services/monetisation/analytics/install_referrer_tracker.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::InstallReferrerPlugin;
using vantrel::analytics::InstallReferrerTracker;
using yolkrise::testing::GameSession;

// Starts the game on `data` and lets the referrer's answer, if one was asked for, arrive.
std::unique_ptr<GameSession> ReferrerGame(const std::filesystem::path& data) {
  auto game = std::make_unique<GameSession>(nullptr, data);
  EXPECT_TRUE(game->StepUntilScene("GameScene", 10.0));
  auto* tracker = game->World().FindObjectOfType<InstallReferrerTracker>();
  EXPECT_NE(tracker, nullptr);
  if (tracker && tracker->Connection()) tracker->Connection()->Join();
  game->Step(2);
  return game;
}

// Holds the store's answer until the test opens it. A failed check that leaves it shut makes
// the game wait for the plug-in's thread when it goes, so the thread gives up after a while.
struct ReferrerStoreGate {
  std::promise<void> allowed;
  std::shared_future<void> waited = allowed.get_future().share();
  bool opened = false;
  void Open() {
    if (!opened) allowed.set_value();
    opened = true;
  }
  ~ReferrerStoreGate() { Open(); }
};

std::vector<std::string> CrossPromoDimensions() {
  std::vector<std::string> values;
  for (const auto& line : engine::AnalyticsEventRecorder::Shared().Lines())
    if (line.value("dimension", -1) == 6 && line.value("network", "") == "Localytics") values.push_back(line["value"]);
  return values;
}

TEST(InstallReferrerText, SourceAndMediumAreTheTextsBetweenTheFirstTwoEqualSignsOfTheirParts) {
  struct Case {
    std::string referrer;
    std::string source;
    std::string medium;
  };
  const std::vector<Case> cases{
      {"utm_source=partner_x&utm_medium=cross_promo", "partner_x", "cross_promo"},
      {"", "", ""},
      {"utm_source&utm_medium", "", ""},
      {"utm_source=a=b=c&utm_medium==x", "a", ""},
      {"x=1&&&utm_medium=m&&utm_source=s&utm_source=t", "s", "m"},
      {"my_utm_source_id=v", "v", ""},
      {"utm_source=%E2%9C%93+x&utm_medium=caf\xC3\xA9", "%E2%9C%93+x", "caf\xC3\xA9"},
      {"no campaign at all", "", ""},
      {"utm_source=" + std::string(5000, 'z') + "&utm_medium=cross_promo", std::string(5000, 'z'), "cross_promo"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InstallReferrerTracker::ParseSource(c.referrer), c.source) << c.referrer.substr(0, 60);
    EXPECT_EQ(InstallReferrerTracker::ParseMedium(c.referrer), c.medium) << c.referrer.substr(0, 60);
  }
}

TEST(InstallReferrerGame, ACrossPromotionReferrerSetsTheDimensionIsSavedAndIsNotAskedAgain) {
  engine::DeviceProfile profile;
  profile.installReferrer = "utm_source=partner_x&utm_medium=cross_promo";
  engine::DeviceProfile::SetOverride(profile);
  // The store answers only once the test lets it, so the answer surely comes between frames.
  ReferrerStoreGate gate;
  InstallReferrerPlugin::SetScript([waited = gate.waited] {
    waited.wait_for(std::chrono::seconds(30));
    return InstallReferrerPlugin::DesktopAnswer();
  });
  const yolkrise::testing::TempDir dir;
  {
    GameSession game(nullptr, dir.Path());
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    auto* tracker = game.World().FindObjectOfType<InstallReferrerTracker>();
    ASSERT_NE(tracker, nullptr);
    ASSERT_NE(tracker->Connection(), nullptr);
    gate.Open();
    tracker->Connection()->Join();
    EXPECT_EQ(InstallReferrerTracker::InstallReferrerSource(), "") << "the answer waits for the main thread";
    game.Step(2);
    EXPECT_EQ(InstallReferrerTracker::InstallReferrerSource(), "partner_x");
    EXPECT_EQ(InstallReferrerTracker::InstallReferrerMedium(), "cross_promo");
    ASSERT_FALSE(CrossPromoDimensions().empty());
    EXPECT_EQ(CrossPromoDimensions().back(), "partner_x");
    game.Sandbox().Restart();  // what the file holds, as after a crash
    EXPECT_EQ(InstallReferrerTracker::InstallReferrerSource(), "partner_x") << "saved at once";
  }
  EXPECT_EQ(InstallReferrerPlugin::ConnectCount(), 1);
  const auto second = ReferrerGame(dir.Path());
  EXPECT_EQ(InstallReferrerPlugin::ConnectCount(), 1) << "a second run does not ask";
  EXPECT_EQ(InstallReferrerTracker::InstallReferrerSource(), "partner_x");
  EXPECT_EQ(CrossPromoDimensions().back(), "partner_x");
}

TEST(InstallReferrerGame, OnlyAnAnswerOrNotSupportedEndsTheQuestionForLaterRuns) {
  using Outcome = InstallReferrerPlugin::Outcome;
  struct Case {
    Outcome outcome;
    const char* line;
    int connectsAfterTwoRuns;
  };
  for (const Case c : {Case{Outcome::Unavailable, "Install Referrer Connection Unavailable", 2},
                       Case{Outcome::Disconnected, "Install Referrer Connection Failed", 2},
                       Case{Outcome::NotSupported, "Install Referrer Connection Not Supported!", 1},
                       Case{Outcome::Successful, "REFERRER_SOURCE = organic_store", 1}}) {
    InstallReferrerPlugin::Reset();
    InstallReferrerPlugin::SetScript([&c] {
      return InstallReferrerPlugin::Answer{c.outcome, "utm_source=organic_store&utm_medium=organic"};
    });
    const yolkrise::testing::TempDir dir;
    {
      const auto first = ReferrerGame(dir.Path());
      EXPECT_TRUE(first->log.Contains(c.line)) << c.line;
    }
    const auto second = ReferrerGame(dir.Path());
    EXPECT_EQ(InstallReferrerPlugin::ConnectCount(), c.connectsAfterTwoRuns) << c.line;
  }
}

}  // namespace
