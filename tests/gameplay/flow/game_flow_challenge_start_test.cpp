// Starting the daily and the live-event challenge from the title, with and without an advert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/ads_manager.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::GameModeLauncher;
using yolkrise::GameType;
using yolkrise::testing::GameSession;

// One object stands in for both services, so a single needsAds flag and one counter cover the
// daily and the live-event start.
struct AdvertChallenges : yolkrise::IDailyChallengeManager, yolkrise::ILiveEventManager {
  // Daily challenge.
  bool NeedsAdsForChallenge() const override { return needsAds; }
  void StartDailyChallenge() override { ++dailyPlays; }
  void HandleDailyChallengePopupDidDisplay(bool) override {}
  std::string GetCurrentSkinKey() const override { return {}; }
  // Live event.
  bool IsActive() const override { return true; }
  bool GetsFreeLiveEventGame() const override { return false; }
  // The saved last event ID is compared with this number as text at the end of the second test.
  std::optional<std::int32_t> CurrentEventID() const override { return 42; }
  void SetDidDisplayEventChallengePopup(bool) override {}
  std::shared_ptr<const yolkrise::LevelTheme> GetEventLevelTheme() const override { return nullptr; }
  std::string GetEventLevelThemeID() const override { return {}; }
  std::string GetCurrentLockedEventSkin() const override { return {}; }

  bool needsAds = true;
  int dailyPlays = 0;
};

class ChallengeStart : public ::testing::Test {
 protected:
  // The services are registered before the first step, so they are in place while the title scene
  // loads.
  ChallengeStart() {
    yolkrise::DailyChallengeUtility::Register(&challenges);
    yolkrise::LiveEventService::Register(&challenges);
    // ASSERT macros return from the function and cannot be used in a constructor, so the result is
    // kept for each test to assert.
    started = game.StepUntilScene("GameScene", 10.0);
  }
  ~ChallengeStart() override {
    yolkrise::LiveEventService::Register(nullptr);
    yolkrise::DailyChallengeUtility::Register(nullptr);
  }

  AdvertChallenges challenges;
  GameSession game;
  bool started = false;
};

TEST_F(ChallengeStart, AChallengeThatNeedsAnAdvertWithoutOneStaysOnTheTitle) {
  ASSERT_TRUE(started);
  GameModeLauncher::HandleDailyChallengeStart();  // no advert layer: no video to watch
  // Ninety frames give a wrongly started challenge time to leave the title before the scene is
  // checked.
  game.Step(90);
  EXPECT_EQ(game.ActiveSceneName(), "GameScene");
  EXPECT_EQ(challenges.dailyPlays, 0);
}

TEST_F(ChallengeStart, ChallengesStartWithoutAnAdvertWhenNoneIsNeededOrTheStartIsForced) {
  ASSERT_TRUE(started);
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*press)();
    bool needsAds;
    GameType type;
  };
  // The second row leaves needsAds true, so it is the force argument that lets the event start
  // without an advert.
  const std::vector<Case> cases = {
      {"daily, no advert needed", [] { GameModeLauncher::HandleDailyChallengeStart(); }, false, GameType::DailyChallenge},
      {"live event, forced", [] { GameModeLauncher::HandleEventChallengeStart(true); }, true, GameType::LiveEventChallenge},
  };
  for (const Case& c : cases) {
    challenges.needsAds = c.needsAds;
    c.press();
    // Checked before any step: the press sets the game type at once, and the scene load follows
    // later.
    EXPECT_EQ(GameFlowManager::CurrentGameType(), c.type) << c.what;
    ASSERT_TRUE(game.StepUntilScene("EndlessScene", 3.0)) << c.what;
    EXPECT_EQ(GameFlowManager::CurrentGameType(), c.type) << c.what;  // the challenge load keeps it
    // Back to the title, so that the next row starts from the same scene.
    engine::SceneManager::Find()->LoadScene("GameScene");
    ASSERT_TRUE(game.StepUntilScene("GameScene", 3.0));
  }
  // Two challenges were started but only the daily one counts here, and only once.
  EXPECT_EQ(challenges.dailyPlays, 1);
  EXPECT_EQ(yolkrise::SaveFileAccessor::LastEventPlayedID(), "42");
}

}  // namespace
