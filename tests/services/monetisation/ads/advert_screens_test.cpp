// The adverts in the running game as the application runs it headless, drawn: the banner
// strip on the title, and the "Test advert" of a revive over the game over, watched to its
// end or closed early by a tap. The pictures are kept in the system's temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/game_session.hpp"
#include "core/logging/log_utility.hpp"
#include "core/startup/game_context.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/paths.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/watch_ad_coin_reward.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"
#include "tests/services/monetisation/ads/policy_recorders.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/headless_game.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::PlayerDeathFlow;
using yolkrise::GameState;
using yolkrise::GameStateUtility;

std::filesystem::path Picture(const char* name) { return std::filesystem::temp_directory_path() / name; }

// The game with the steps of an advert's tests.
class HeadlessGame : public yolkrise::testing::HeadlessGame {
 public:
  using yolkrise::testing::HeadlessGame::HeadlessGame;

  vantrel::ads::VantadsFeature* Ads() { return yolkrise::GameContext::FindFeature<vantrel::ads::VantadsFeature>().get(); }
  /// A run that ends in a death and the game over.
  bool DieInARun() {
    GameFlowManager::HandleStartButtonPressed(true);
    StepSeconds(0.5);
    if (GameStateUtility::State != GameState::InGame) return false;
    GameFlowManager::Player()->HandlePlayerDeath();  // as a collision kills it
    StepSeconds(2.0);  // the death shake, then the game over
    return GameStateUtility::State == GameState::Death;
  }
  /// The title, a death, the revive control, and a second of the advert.
  /// `log` reads the game's advert reports from the revive on.
  bool ReviveAdvertOnScreen(yolkrise::testing::AdvertLog& log) {
    if (!ReachTitleWithAdverts() || !DieInARun()) return false;
    log = yolkrise::testing::AdvertLog();
    Ads()->SdkInitializer().Sdk().SetCountdownSeconds(kCountdownSeconds);
    PlayerDeathFlow::HandleReviveButtonPressed();
    StepSeconds(1.0);
    return Ads()->SdkInitializer().Sdk().IsShowingAdvert();
  }
  /// A tap on the advert's close control.
  void TapClose() {
    engine::GameObject* advert = World().FindGameObject("TestAdvert");
    auto* close = advert ? advert->GetComponentInChildren<engine::ui::Button>() : nullptr;
    if (close) Tap(close->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect().Center());
  }
  void Tap(engine::Vec2 at) {
    engine::ScriptedInput& input = World().GetSystem<engine::InputSystem>()->Script();
    input.PressMouse(0, at);
    World().Step(kFrame);
    input.ReleaseMouse(0, at);
    World().Step(kFrame);
  }

 private:
  // Shorter than a real advert's, so the drawn frames are few.
  static constexpr double kCountdownSeconds = 2.0;
};

int CountNear(const yolkrise::testing::PngImage& image, yolkrise::testing::Rgba colour, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.Near(x, y, colour, 14)) ++count;
  return count;
}

TEST(AdvertScreens, TheReviveAdvertShowsOverTheGameAndRevivesWhenWatchedThenTheTitleHasItsBanner) {
  HeadlessGame game;
  yolkrise::testing::AdvertLog log;
  ASSERT_TRUE(game.ReviveAdvertOnScreen(log));
  ASSERT_TRUE(game.Screenshot(Picture("yolkrise_revive_advert.png")));
  const auto advert = yolkrise::testing::PngImage::Load(Picture("yolkrise_revive_advert.png"));
  ASSERT_TRUE(advert);
  const int h = advert->Height(), w = advert->Width();
  // The advert's dark panel covers the middle of the screen.
  EXPECT_GT(CountNear(*advert, {22, 27, 42, 255}, w / 4, h / 4, w / 2, h / 3), w * h / 60);

  // Revived: the bird waits on the title to fly on from its revive point.
  EXPECT_TRUE(game.StepUntil([] { return GameFlowManager::DidReviveInCurrentGame(); }, 6.0));
  EXPECT_EQ(GameStateUtility::State, GameState::Idle);
  EXPECT_FALSE(game.Ads()->SdkInitializer().Sdk().IsShowingAdvert());
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().front(), "rv:attempt:revive:");

  game.StepSeconds(0.2);
  ASSERT_TRUE(game.Screenshot(Picture("yolkrise_title_banner.png")));
  const auto title = yolkrise::testing::PngImage::Load(Picture("yolkrise_title_banner.png"));
  ASSERT_TRUE(title);
  // The phone banner, 320 x 50 points (a pixel each on a screen that reports no density),
  // fills the bottom centre and nothing of the top half (the picture's rows run top down).
  EXPECT_GT(CountNear(*title, {51, 56, 77, 255}, w / 2 - 150, h - 45, w / 2 + 150, h), 300 * 45 * 9 / 10);
  EXPECT_EQ(CountNear(*title, {51, 56, 77, 255}, 0, 0, w, h / 2), 0);
}

TEST(AdvertScreens, ClosingTheReviveAdvertEarlyTakesTheFailedRevive) {
  HeadlessGame game;
  yolkrise::testing::AdvertLog log;
  ASSERT_TRUE(game.ReviveAdvertOnScreen(log));
  game.TapClose();
  EXPECT_FALSE(game.Ads()->SdkInitializer().Sdk().IsShowingAdvert());
  // Networks may still send the reward just after the close: the failure waits a second.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"rv:attempt:revive:"}));
  game.StepSeconds(1.1);
  EXPECT_FALSE(GameFlowManager::DidReviveInCurrentGame());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"rv:attempt:revive:", "rv:fail:revive:Rewarded callback was not called"}));
}

// Networks often send the reward just after the close: the level-end coin video still pays,
// and pays once.
TEST(AdvertScreens, TheLevelEndCoinVideoPaysOnceWhenItsRewardComesJustAfterTheClose) {
  HeadlessGame game;
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  GameFlowManager::HandleStartButtonPressed(true);
  game.StepSeconds(0.5);
  ASSERT_EQ(GameStateUtility::State, GameState::InGame);
  yolkrise::LevelEndFlow::HandlePlayerCrossedLevelEnd();  // as the level end's trigger does
  game.StepSeconds(3.0);
  ASSERT_EQ(GameStateUtility::State, GameState::Win);
  yolkrise::testing::AdvertLog log;
  engine::ads::AdSdk& sdk = game.Ads()->SdkInitializer().Sdk();
  sdk.SetCountdownSeconds(2.0);
  sdk.SetRewardAfterClose(0.6);
  const std::int32_t coins = yolkrise::CoinUtility::CurrentCoinCount();
  yolkrise::LevelEndFlow::HandleRewardedNextLevelButtonPressed();
  game.StepSeconds(0.5);
  ASSERT_TRUE(sdk.IsShowingAdvert());
  game.StepSeconds(6.0);
  EXPECT_FALSE(sdk.IsShowingAdvert());
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins + yolkrise::WatchAdCoinReward::Coins);
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(":fail:"), std::string::npos) << line;
}

TEST(AdvertScreens, InAWindowTheWatchedAdvertWaitsForItsCloseControl) {
#if defined(__SANITIZE_ADDRESS__)
  // The window system's own libraries keep memory the leak checker reports; the window is
  // checked in the optimised build.
  GTEST_SKIP() << "no window under the address sanitizer";
#endif
  HeadlessGame game(true);
  if (!game.HasWindow()) GTEST_SKIP() << "no window can be opened here";
  yolkrise::testing::AdvertLog log;
  ASSERT_TRUE(game.ReviveAdvertOnScreen(log));
  ASSERT_TRUE(game.Screenshot(Picture("yolkrise_revive_advert_window.png")));
  EXPECT_TRUE(game.StepUntil([] { return GameFlowManager::DidReviveInCurrentGame(); }, 6.0)) << "paid at the countdown's end";
  game.StepSeconds(0.5);
  EXPECT_TRUE(game.Ads()->SdkInitializer().Sdk().IsShowingAdvert());
  game.TapClose();
  EXPECT_FALSE(game.Ads()->SdkInitializer().Sdk().IsShowingAdvert());
}

}  // namespace
