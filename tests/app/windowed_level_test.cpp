// A level played in the game's window, from the title to the level end, by the autoplay bot:
// it presses the title's own start control and lays its eggs through the input layer, as a
// person's fingers would. It runs where a display is named (`xvfb-run` gives one) and is
// skipped elsewhere: a level in a window takes seconds. The title and the level end, as drawn
// in the window, are kept in the system's temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/game_session.hpp"
#include "core/logging/log_utility.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "debug/autoplay/autoplay_bot.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/paths.hpp"
#include "engine/render/render_system.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::GameFlowManager;

constexpr double kFrame = 1.0 / 60.0;

bool StepUntil(engine::World& world, const std::function<bool()>& done, double seconds) {
  for (double t = 0.0; t < seconds; t += kFrame) {
    if (done()) return true;
    world.Step(kFrame);
  }
  return done();
}

bool ScreenShown(const yolkrise::BaseUIController* screen) {
  return screen && screen->GetGameObject().ActiveInHierarchy();
}

bool SavePicture(engine::World& world, const char* name) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  auto* render = world.GetSystem<engine::RenderSystem>();
  return render && render->SaveScreenshot(file) && yolkrise::testing::PngImage::Load(file).has_value();
}

TEST(WindowedLevel, TheBotPlaysTheFirstLevelFromTheTitleToTheLevelEnd) {
#if defined(__SANITIZE_ADDRESS__)
  // The window system's own libraries keep memory the leak checker reports.
  GTEST_SKIP() << "no window under the address sanitizer";
#endif
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display named; run under xvfb-run";
  yolkrise::testing::TempDir data;
  yolkrise::app::LaunchOptions options;
  options.dataDir = data.Path();
  options.seed = 1;
  {
    yolkrise::app::GameSession session(options, false);
    if (!session.Events()) GTEST_SKIP() << "no window can be opened here";
    engine::World& world = session.World();
    ASSERT_TRUE(StepUntil(
        world, [] { return GameFlowManager::GameScene() && ScreenShown(GameFlowManager::GameScene()->TitleScreenUIController()); }, 20.0));
    world.Step(kFrame);
    EXPECT_TRUE(SavePicture(world, "yolkrise_window_title.png"));

    engine::GameObject& bot = world.CreateGameObject("AutoplayBot");
    world.DontDestroyOnLoad(bot);
    bot.AddComponent<yolkrise::AutoplayBot>();
    ASSERT_TRUE(StepUntil(world, [] { return yolkrise::GameStateUtility::State == yolkrise::GameState::InGame; }, 5.0))
        << "the bot pressed the title's start";
    ASSERT_TRUE(StepUntil(
        world, [] { return GameFlowManager::GameScene() && ScreenShown(GameFlowManager::GameScene()->LevelEndUIController()); }, 120.0))
        << "the first level is won";
    bot.SetActive(false);  // the picture before any tap on the next level
    StepUntil(world, [] { return false; }, 1.2);  // the progression row pops in
    EXPECT_TRUE(SavePicture(world, "yolkrise_window_level_end.png"));
  }
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  vantrel::threading::GlobalDispatcher::Reset();
  engine::Paths::Reset();
}

}  // namespace
