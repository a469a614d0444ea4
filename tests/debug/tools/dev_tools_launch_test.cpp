// The game started with --dev-tools, headless: the tools open over the title and a tap on the
// cheat panel pays its coins without starting the game under it.
#include <gtest/gtest.h>

#include "app/game_session.hpp"
#include "app/launch_options.hpp"
#include "core/facades/coin_utility.hpp"
#include "debug/tools/ads/ad_debug.hpp"
#include "debug/tools/cheats/game_cheat_component.hpp"
#include "debug/tools/settings/developer_settings_controllers.hpp"
#include "engine/render/render_system.hpp"
#include "engine/devgui/dev_gui_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/screen.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

TEST(DevToolsLaunch, TheToolsOpenOverTheTitleAndTheCoinButtonPaysWithoutStartingTheGame) {
  yolkrise::testing::TempDir data;
  yolkrise::app::LaunchOptions options;
  options.headless = true;
  options.devTools = true;
  options.dataDir = data.Path();
  options.seed = 1;
  options.screenshot = data.Path() / "dev.png";  // draws the frames, as the command line's does
  yolkrise::app::GameSession session(options, false);
  engine::World& world = session.World();
  const auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  };
  step(60);
  auto* cheats = world.FindObjectOfType<yolkrise::devtools::GameCheatComponent>();
  auto* adverts = world.FindObjectOfType<yolkrise::devtools::AdDebug>();
  ASSERT_NE(cheats, nullptr);
  ASSERT_NE(adverts, nullptr);
  EXPECT_TRUE(cheats->IsCanvasShown());
  EXPECT_TRUE(cheats->IsCheatListShown());
  EXPECT_TRUE(adverts->IsShown());
  ASSERT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::Idle);

  // "+500 COINS", the first button under the panel's "Coins" header at the top-right.
  const std::int32_t coins = yolkrise::CoinUtility::CurrentCoinCount();
  const engine::Vec2 button{950.0f, static_cast<float>(engine::Screen::Height()) - 110.0f};
  auto& script = world.GetSystem<engine::InputSystem>()->Script();
  script.BeginTouch(1, button);
  step(1);
  script.EndTouch(1);
  step(30);
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins + 500);
  EXPECT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::Idle) << "the tap was the panel's, not the title's";

  // "SETTINGS", beside DEBUG and HIDE on the panel's first row, opens the developer settings.
  script.BeginTouch(2, {1095.0f, static_cast<float>(engine::Screen::Height()) - 54.0f});
  step(1);
  script.EndTouch(2);
  step(3);
  EXPECT_TRUE(yolkrise::devtools::DeveloperSettingsWindow::IsOpen());
  ASSERT_NE(session.Render(), nullptr);
  EXPECT_TRUE(session.Render()->SaveScreenshot(data.Path() / "settings.png"));

  script.PressKey(engine::KeyCode::F1);
  script.PressKey(engine::KeyCode::F2);
  step(1);
  EXPECT_FALSE(cheats->IsCanvasShown());
  EXPECT_FALSE(adverts->IsShown());
}

}  // namespace
