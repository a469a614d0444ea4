// The chains a level load and a paid challenge video run beside the post-game chain: the
// live event's state follows the interstitial decision, the title takes touches a frame
// before the chain ends, and without an active title the chain stops there.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/ads_manager.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_begin_steps.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"
#include "gameplay/screens/title_screen_view.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/set_field.hpp"

namespace {

using vantrel::runtime::IChainHandler;
using namespace yolkrise;

struct Ads : vantrel::ads::IAdsLevelTracker {
  bool interstitial = false;
  void DidStartLevel() override {}
  void DidPlayerDie() override {}
  // The answer the chain branches on: true makes it wait before the event state is refreshed.
  bool DidBeginLevel() override { return interstitial; }
};

struct LiveEvent : ILiveEventManager {
  // Frame of the latest refresh. Empty means there was none yet, which a plain 0 could not tell
  // apart from a frame number.
  std::optional<int> refreshedAt;
  // Has to be set before the first refresh, which reads through it; SetUp does so before it
  // registers the object.
  const int* frame = nullptr;
  void RefreshLiveEventState() override { refreshedAt = *frame; }
};

class RecordingTitle final : public TitleScreenView {
 public:
  // Keeps each call in order, so a test sees a repeated or a wrong call and not just the last
  // value.
  std::vector<bool> interactable;
  void SetInteractable(bool value) override { interactable.push_back(value); }
};

// Run puts this behind the steps under test. Its Handle is reached only when they pass control on,
// so m_done tells a finished chain from one that stopped.
class Finished final : public vantrel::runtime::ChainHandler {
 public:
  explicit Finished(bool& done) : m_done(done) {}
  engine::Routine Handle() override {
    m_done = true;
    co_return;
  }

 private:
  bool& m_done;
};

class LevelBeginChains : public ::testing::Test {
 protected:
  void SetUp() override {
    vantrel::ads::AdsManager::Register(&ads);
    liveEvent.frame = &frame;
    LiveEventService::Register(&liveEvent);
  }
  void TearDown() override {
    // The scene and both services are registered statically but live in this fixture, so they are
    // taken out here, before the members are destroyed.
    GameFlowManager::SetGameScene(nullptr);
    vantrel::ads::AdsManager::Register(nullptr);
    LiveEventService::Register(nullptr);
  }
  // The steps find the title through the game scene, so a test that leaves this call out runs the
  // chain with no title at all.
  void WithTitle() {
    title = &world.CreateGameObject("Title").AddComponent<RecordingTitle>();
    auto& scene = world.CreateGameObject("Scene").AddComponent<BaseSceneManager>();
    yolkrise::testing::SetField(scene, "_TitleUIController", engine::Ref<BaseUIController>(title));
    GameFlowManager::SetGameScene(&scene);
  }
  void Run(std::vector<std::shared_ptr<IChainHandler>> steps) {
    steps.push_back(std::make_shared<Finished>(done));
    vantrel::runtime::ChainHandlerRunner::Handle(host, steps);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Counted before the world steps, so whatever happens in the first step is recorded as frame
      // 1, not 0.
      ++frame;
      world.Step(1.0 / 60);
    }
  }

  engine::World world;
  // Owned by the world, which must therefore be declared above it.
  yolkrise::testing::RoutineHost& host = world.CreateGameObject("Host").AddComponent<yolkrise::testing::RoutineHost>();
  Ads ads;
  LiveEvent liveEvent;
  RecordingTitle* title = nullptr;
  int frame = 0;
  bool done = false;
};

// Frame 1 refreshes the event state and gives the title its touches; one more frame passes before
// Finished runs in frame 2.
TEST_F(LevelBeginChains, WithoutAnInterstitialTheEventStateComesAFrameLaterAndTheTitleAFrameBeforeTheEnd) {
  WithTitle();
  Run(LevelBeginSteps::Create());
  Step(1);
  EXPECT_EQ(liveEvent.refreshedAt, 1);
  EXPECT_EQ(title->interactable, std::vector<bool>{true});
  EXPECT_FALSE(done);
  Step(1);
  EXPECT_TRUE(done);
}

// 60 frames of 1/60 s fill the second without a refresh. The refresh then comes in frame 61,
// although the world steps on to 62.
TEST_F(LevelBeginChains, AnInterstitialHoldsTheEventStateASecondAndAFrame) {
  WithTitle();
  ads.interstitial = true;
  Run(LevelBeginSteps::Create());
  Step(60);
  EXPECT_FALSE(liveEvent.refreshedAt);
  Step(2);
  EXPECT_EQ(liveEvent.refreshedAt, 61);
}

TEST_F(LevelBeginChains, WithoutATitleTheChainStopsAtItsLastStep) {
  Run(LevelBeginSteps::Create());
  Step(5);
  EXPECT_EQ(liveEvent.refreshedAt, 1);
  // The refresh above shows that the chain did run and stopped only at the title. The flag is
  // still false for the second run, which has a title on an inactive object.
  EXPECT_FALSE(done);
  WithTitle();
  title->GetGameObject().SetActive(false);
  Run(LevelBeginSteps::Create());
  Step(5);
  EXPECT_TRUE(title->interactable.empty()) << "an inactive title is no title";
  EXPECT_FALSE(done);
}

// 58 frames are about 0.97 s, still too early, and 61 are about 1.02 s. The gap leaves the exact
// frame open but holds the delay to about one second.
TEST_F(LevelBeginChains, TheDelayedReEnableGivesTheTitleBackASecondLater) {
  WithTitle();
  Run(DelayedTitleReEnableSteps::Create());
  Step(58);
  EXPECT_TRUE(title->interactable.empty());
  Step(3);
  EXPECT_EQ(title->interactable, std::vector<bool>{true});
}

}  // namespace
