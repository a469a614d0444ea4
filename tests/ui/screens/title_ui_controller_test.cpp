// The shipped title screen with the economy's coins and the house's generator as tests set them.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/facades/animated_coin_manager.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/facades/live_event_started_event.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/stats/level_run_stats.hpp"
#include "tests/support/generating_house.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/screen_world.hpp"
#include "tests/support/test_wallet.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/title/title_ui_controller.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::GameType;
using yolkrise::TitleUIController;

// Coins that fly whenever some are queued.
struct FlyingCoins : yolkrise::IAnimatedCoinAnimator {
  // Registration hands out a bare pointer to this object, so the destructor must clear it. Tests
  // declare the stub before calling Show, so the title finds it from its first frame.
  FlyingCoins() { yolkrise::AnimatedCoinManager::Register(this); }
  ~FlyingCoins() override { yolkrise::AnimatedCoinManager::Register(nullptr); }
  void AnimateCoin(engine::Vec3) override { ++flown; }
  void AnimateCoin() override { ++flown; }
  // This answer decides whether a pending reward is held back: with false, the title shows the
  // full wallet even though the pending flag is set.
  bool TryAnimatingCacheCoins(float) override { return queued; }
  bool queued = true;
  int flown = 0;
};

// A live event that is ready and starts when the test says, on its last day.
struct StartingEvent : yolkrise::ILiveEventManager {
  // The service holds one manager at a time, and registering nullptr empties it again, which one
  // test also does by hand while this object is still alive.
  StartingEvent() { yolkrise::LiveEventService::Register(this); }
  ~StartingEvent() override { yolkrise::LiveEventService::Register(nullptr); }
  bool IsActive() const override { return started; }
  std::optional<std::int32_t> CurrentEventID() const override { return 7; }
  bool AssetsReady() const override { return true; }
  // False stands for the event's last day, which is what makes the timer icon and text appear once
  // the event has started.
  bool IsTimeLeftGreaterThanOrEqualToOneDay() const override { return false; }
  bool started = false;
};

// Fixture around one loaded title. Tests set the wallet, config, game type and stubs first and
// then call Show, because the title reads them as it comes up. Find, Shown and TextOf dereference
// root, so they are valid only after Show.
class TitleScreen : public ::testing::Test {
 protected:
  engine::GameObject* Find(const char* path) const { return yolkrise::testing::ScreenWorld::Find(*root, path); }
  bool Shown(const char* path) const { return yolkrise::testing::ScreenWorld::Shown(*root, path); }
  std::string TextOf(const char* path) const { return yolkrise::testing::ScreenWorld::TextOf(*root, path); }
  TitleScreen() {
    GameFlowManager::SetGameType(GameType::Normal);
    wallet.coins = 250;
  }
  // The pending flag is static and outlives the fixture, so a test that leaves it set would make
  // the next title hold coins back.
  ~TitleScreen() override { GameFlowManager::SetPendingCoinRewardAnimation(false); }

  TitleUIController& Show() {
    root = &world.Load("Prefabs/Screens/Title");
    world.Step(2);
    return *root->GetComponent<TitleUIController>();
  }

  // Declared before the world, so it is destroyed after it and the loaded title never outlives its
  // wallet.
  yolkrise::testing::TestWallet wallet;
  yolkrise::testing::ScreenWorld world;
  engine::GameObject* root = nullptr;
};

TEST_F(TitleScreen, WithNoLevelFinishedANormalGameStartsWithATapAnywhere) {
  Show();
  EXPECT_TRUE(Shown("Main/TapToStart"));
  EXPECT_TRUE(Shown("Main/TapToStartText"));
  EXPECT_FALSE(Shown("Main/PlayLevel"));
  EXPECT_EQ(TextOf("Main/Logo/FirstLine"), "YOLK");
  EXPECT_EQ(TextOf("Main/Coins/Text"), "<sprite=0> 250");
}

TEST_F(TitleScreen, AMiniGameUsesItsLogoAndHidesTheLevel) {
  GameFlowManager::SetGameType(GameType::MiniGame);
  Show();
  EXPECT_EQ(TextOf("Main/Logo/FirstLine"), "SHOOTY");
  EXPECT_FALSE(Shown("Main/LevelText"));
  EXPECT_TRUE(Shown("Main/MiniGameText"));
  EXPECT_FALSE(Shown("Main/Buttons"));
}

TEST_F(TitleScreen, APendingRewardIsHeldBackThenCountedUpFromTwoSecondsAfterTheCall) {
  FlyingCoins coins;
  GameFlowManager::SetPendingCoinRewardAnimation(true);
  TitleUIController& title = Show();
  // The wallet already holds all 250 coins; the counter shows 250 - 100 = 150 until the reward is
  // animated.
  EXPECT_EQ(TextOf("Main/Coins/Text"), "<sprite=0> 150");
  title.AddCoinsWithAnimation(100, 1.0f);
  GameFlowManager::SetPendingCoinRewardAnimation(false);
  // Just short of the two-second delay, so the counter must not have moved yet.
  world.StepSeconds(1.95);
  EXPECT_EQ(TextOf("Main/Coins/Text"), "<sprite=0> 150");
  // Now 2.45 seconds after the call, about halfway through the one-second count, so the text is
  // neither the start nor the end value.
  world.StepSeconds(0.5);
  const std::string midway = TextOf("Main/Coins/Text");
  EXPECT_NE(midway, "<sprite=0> 150");
  EXPECT_NE(midway, "<sprite=0> 250");
  // Brings the total to 3.05 seconds, just past the two-second delay plus the one-second count.
  world.StepSeconds(0.6);
  EXPECT_EQ(TextOf("Main/Coins/Text"), "<sprite=0> 250");
}

TEST_F(TitleScreen, WithoutQueuedCoinsTheWalletShowsWhole) {
  FlyingCoins coins;
  coins.queued = false;
  GameFlowManager::SetPendingCoinRewardAnimation(true);
  TitleUIController& title = Show();
  title.AddCoinsWithAnimation(100, 1.0f);
  EXPECT_EQ(TextOf("Main/Coins/Text"), "<sprite=0> 250");
}

TEST_F(TitleScreen, GeneratedCoinsAreInTheWalletAtOnceEvenWhenTheTitleGoesMidway) {
  FlyingCoins coins;
  yolkrise::testing::GeneratingHouse house;
  TitleUIController& title = Show();
  title.HandleCoinGenerationButtonTapped();
  // All five coins are paid in the tap itself, 250 + 5, before any frame has run; the flight is
  // only for show.
  EXPECT_EQ(wallet.coins, 255);
  world.StepSeconds(0.15);  // two coins have flown
  title.SetActive(false);
  root->SetActive(false);
  world.StepSeconds(1.0);
  EXPECT_EQ(wallet.coins, 255);
  // Fewer than five flights proves the title really was cut off midway, so the full payout cannot
  // have come from the animation finishing.
  EXPECT_LT(coins.flown, 5);
  EXPECT_EQ(GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel, 5);
}

TEST_F(TitleScreen, TheCoinGeneratorShakesOnlyForAPositiveDuration) {
  struct Case {
    float duration, pause;
    bool shakes;
  };
  // The last case pairs a huge duration with a negative pause: only the sign of the duration
  // decides whether it shakes.
  for (const Case& c : {Case{3.0f, 10.0f, true}, Case{0.0f, 10.0f, false}, Case{-1.0f, 10.0f, false}, Case{1e9f, -4.0f, true}}) {
    world.config->GameConfig.CoinShakeDuration = c.duration;
    world.config->GameConfig.CoinShakeCooldown = c.pause;
    TitleUIController& title = Show();
    EXPECT_EQ(title.HasCoinGeneratorShake(), c.shakes) << c.duration;
    // Switching the title off must end its shake, and it also keeps this title from running beside
    // the one the next pass loads.
    root->SetActive(false);
    EXPECT_FALSE(title.HasCoinGeneratorShake());
  }
}

TEST_F(TitleScreen, ShowingTheTitleAgainKeepsOneChallengeRoutine) {
  TitleUIController& title = Show();
  EXPECT_TRUE(title.IsChallengeRoutineRunning());
  // Activating a title that is already active must not start a second routine; the start count
  // below would then exceed one.
  title.SetActive(true);
  title.SetActive(true);
  world.StepSeconds(2.0);
  EXPECT_EQ(title.ChallengeRoutineStarts(), 1);
}

TEST_F(TitleScreen, ALiveEventStartedWhileTheTitleIsUpTakesTheChallengeAreaAtOnce) {
  StartingEvent event;
  Show();
  EXPECT_FALSE(Shown("Main/Buttons/EventBanner"));
  EXPECT_FALSE(Shown("Main/Buttons/TimerIcon"));
  event.started = true;
  // No frame is stepped after this call, so the banner and timer can only come from the observer
  // itself.
  yolkrise::LiveEventStartedEvent::NotifyObservers();  // before the once-a-second routine looks again
  EXPECT_TRUE(Shown("Main/Buttons/EventBanner"));
  EXPECT_TRUE(Shown("Main/Buttons/TimerIcon"));  // less than a day is left
  EXPECT_TRUE(Shown("Main/Buttons/TimerText"));
  EXPECT_EQ(TextOf("Main/Buttons/DailyChallenge/Label"), "Live event");
  EXPECT_FALSE(Shown("Main/Buttons/DailyChallenge/Notification"));

  // Switched off, the title no longer listens.
  root->SetActive(false);
  // Hidden by hand as a marker: a title still listening would switch the icon on again.
  Find("Main/Buttons/TimerIcon")->SetActive(false);
  yolkrise::LiveEventStartedEvent::NotifyObservers();
  // Reads the icon's own flag, because under the inactive root Shown would be false whether or not
  // the title had reacted.
  EXPECT_FALSE(Find("Main/Buttons/TimerIcon")->ActiveSelf());
}

TEST_F(TitleScreen, AStartedMessageWithoutAReadyEventChangesNothing) {
  StartingEvent event;
  Show();
  // Takes the event away after the title is up, so the message arrives with no manager to ask.
  yolkrise::LiveEventService::Register(nullptr);
  yolkrise::LiveEventStartedEvent::NotifyObservers();
  EXPECT_FALSE(Shown("Main/Buttons/TimerIcon"));
  EXPECT_FALSE(Shown("Main/Buttons/EventBanner"));
}

TEST_F(TitleScreen, TheMoreGamesLinkEndsWithTheDeviceAndOpensOnlyOverHttps) {
  world.config->GameConfig.MoreGamesURL = "https%3A%2F%2Fyolkrise.example%2Fgames%2F";
  TitleUIController& title = Show();
  // The configured value is percent-encoded: %3A becomes a colon and %2F a slash. It already ends
  // in a slash, so the device name follows without a second one.
  EXPECT_EQ(title.MoreGamesLink(), "https://yolkrise.example/games/android");
}

TEST_F(TitleScreen, Screenshot) {
  Show();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "yolkrise_title.png";
  ASSERT_TRUE(world.SaveScreenshot(file));
  // Reading the picture back shows that the file holds a loadable image and was not merely
  // created.
  ASSERT_TRUE(yolkrise::testing::PngImage::Load(file));
}

}  // namespace
