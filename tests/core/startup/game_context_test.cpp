/*
 * Steps a world frame by frame to check when the game context becomes ready, that only one context
 * survives, and that static routines run on it. The context registers itself as a shared instance,
 * and the switches it sets are shared too, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include "core/facades/debug_coin_cheat.hpp"
#include "core/features/global_context.hpp"
#include "core/logging/toast.hpp"
#include "core/startup/game_context.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/build_flags.hpp"

namespace {

using yolkrise::GameContext;

// Counts once as soon as it starts and once for each later frame, and never ends by itself.
engine::Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await engine::NextFrame();
  }
}

class GameContextTest : public ::testing::Test {
 protected:
  void TearDown() override {
    vantrel::threading::GlobalDispatcher::Reset();
    vantrel::runtime::Toast::SetEnabled(true);
    yolkrise::DebugCoinCheat::SetEnabled(false);
  }
  GameContext& MakeContext(const char* name) {
    auto& context = world.CreateGameObject(name).AddComponent<GameContext>();
    context.SetPlayerSettings(std::make_shared<vantrel::features::PlayerSettingsData>());
    return context;
  }
  engine::World world;
};

TEST_F(GameContextTest, InitialisesAfterTheFeaturesAndSetsTheDeveloperSwitches) {
  // Both switches start at the opposite of the expected value, so the checks pass only if
  // initialising really sets them.
  yolkrise::DebugCoinCheat::SetEnabled(!engine::kIsDebugBuild);
  vantrel::runtime::Toast::SetEnabled(!engine::kIsDebugBuild);
  auto& context = MakeContext("GameContext");
  EXPECT_EQ(GameContext::Instance(), &context);
  EXPECT_EQ(context.GetGameObject().SceneHandle(), engine::World::kKeptScene);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(vantrel::features::GlobalContext::Get(), &context);
  EXPECT_FALSE(context.IsInitialized());  // the start routine waits a frame after the features
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(context.IsInitialized());
  EXPECT_EQ(yolkrise::DebugCoinCheat::IsEnabled(), engine::kIsDebugBuild);
  EXPECT_EQ(vantrel::runtime::Toast::ToastEnabled(), engine::kIsDebugBuild);
}

TEST_F(GameContextTest, ASecondContextRemovesItselfAndStaticRoutinesRunOnTheFirst) {
  int frames = 0;
  // With no context to run on, the routine is dropped and not queued: the count stays 0 even
  // before its first wait.
  GameContext::StaticStartRoutine(CountFrames(&frames));  // no context yet: nothing
  EXPECT_EQ(frames, 0);
  auto& first = MakeContext("GameContext");
  auto& secondObject = world.CreateGameObject("Reloaded");
  secondObject.AddComponent<GameContext>();
  EXPECT_TRUE(secondObject.IsPendingDestroy());
  EXPECT_EQ(GameContext::Instance(), &first);
  GameContext::StaticStartRoutine(CountFrames(&frames));
  world.Step(1.0 / 60.0);
  // One count from the start and one from the step.
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(vantrel::features::GlobalContext::Get(), &first);

  world.Destroy(&first.GetGameObject());
  // The step carries out the destruction, after which both shared pointers are cleared and do not
  // dangle.
  world.Step(1.0 / 60.0);
  EXPECT_EQ(GameContext::Instance(), nullptr);
  EXPECT_EQ(vantrel::features::GlobalContext::Get(), nullptr);
}

}  // namespace
