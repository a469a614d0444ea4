/*
 * Checks the game's start-up twice: once through the command-line entry, as a ten-frame headless
 * run, and once with a world and a scene manager put together by hand, which lets the test hook
 * into the moment the game manager is ready. Both leave marks on process-wide state, the log
 * switch and the global dispatcher, so each test resets these as its last step. In the hand-built
 * case the order counts: components are registered, the scene event is subscribed to, the scene is
 * loaded and only then are frames stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_loop.hpp"
#include "app/launch_options.hpp"
#include "core/features/global_context.hpp"
#include "core/register_components.hpp"
#include "core/startup/game_manager_component.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/startup/game_context.hpp"
#include "core/logging/log_utility.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// Leaves the process-wide state as the run left it, because the caller still wants to look at the
// log switch. Cleaning up is therefore the caller's task.
int RunHeadlessStartWith(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return yolkrise::app::RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(HeadlessStart, RunsTheStartSceneAndPrintsTheStartUpLogInEveryBuild) {
  engine::LogCapture capture;
  const yolkrise::testing::TempDir data;  // the run saves; keep it out of the user's folder
  EXPECT_EQ(RunHeadlessStartWith({"yolkrise", "--headless", "--frames", "10", "--data-dir", data.Path().string()}), 0);
  EXPECT_EQ(capture.Count("GameManager initialization complete."), 1);
  EXPECT_EQ(capture.CountAtLeast(engine::LogLevel::Warning), 0);  // the shipped data loads cleanly
  // Once start-up is over, the runtime logger follows the build's flag again.
  EXPECT_EQ(vantrel::runtime::LogUtility::LogEnabled(), engine::kIsDebugBuild);
  // Has to come after the check of the log switch, which it would otherwise overwrite. In an
  // optimised build the switch is off at this point, and later tests would lose their log lines.
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  vantrel::threading::GlobalDispatcher::Reset();
}

TEST(HeadlessStart, TheStartSceneStartsTheApplicationContextBeforeTheGameManager) {
  // Starts as false and is set only by the completion event, so an event that does not come fails
  // the test like a context that is not ready.
  bool contextReady = false;
  engine::ComponentRegistry registry;
  yolkrise::core::RegisterComponents(registry);
  {
    // The world lives in a block of its own: it is gone, with its systems, before the dispatcher
    // is reset, while the registry and the flag outlast it.
    engine::World world;
    auto& scenes = world.AddSystem<engine::SceneManager>(world, registry);
    // Subscribed to before the scene is loaded, so that the first load is not missed.
    scenes.SubscribeSceneLoaded([&](const engine::SceneInfo&, engine::LoadSceneMode) {
      vantrel::runtime::GameManagerFacade::InitialisationComplete::Add([&](vantrel::runtime::GameManagerComponent&) {
        // The components read the configuration the context's first frame loads.
        contextReady = vantrel::features::GlobalContext::Get() == yolkrise::GameContext::Instance() &&
                       yolkrise::GameContext::Instance() != nullptr;
      });
    });
    scenes.LoadScene(yolkrise::app::kStartScene);
    // Start-up needs frames to go forward. Three steps of a sixtieth of a second are the most it
    // may take here.
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60.0);
    EXPECT_TRUE(vantrel::runtime::GameManagerFacade::IsInitialized());
  }
  // The two context pointers would also be equal if both were null, which is why the flag asks for
  // an instance as well.
  EXPECT_TRUE(contextReady);
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  vantrel::threading::GlobalDispatcher::Reset();
}

}  // namespace
