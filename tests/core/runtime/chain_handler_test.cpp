/*
 * Runs chains of steps through ChainHandlerRunner and checks their order from a shared log. Each
 * step starts a routine on its context, waits for it to finish, then calls CompleteAndHandleNext()
 * to start its successor. World steps drive the waiting, so each test steps the world often enough
 * for its whole chain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/chain_handler.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "core/startup/game_manager_component.hpp"
#include "engine/loop/world.hpp"

namespace {

using vantrel::runtime::ChainHandler;
using vantrel::runtime::ChainHandlerRunner;
using vantrel::runtime::IChainHandler;

// A step that waits a frame on a routine of its own (through its context) and hands on.
class PopupStep : public ChainHandler {
 public:
  PopupStep(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  engine::Routine Handle() override {
    m_log->push_back(m_name + " shows");
    // Lives in this coroutine's frame, so the pointer given to Close() stays valid while Handle()
    // is suspended waiting for it.
    bool closed = false;
    Context()->StartRoutine(Close(&closed));
    co_await engine::WaitUntil{[&closed] { return closed; }};
    m_log->push_back(m_name + " done");
    CompleteAndHandleNext();
  }
  void FinishAgain() { CompleteAndHandleNext(); }

 private:
  static engine::Routine Close(bool* closed) {
    co_await engine::NextFrame();
    *closed = true;
  }
  std::vector<std::string>* m_log;
  std::string m_name;
};

class ChainTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  engine::World world;
  // Must be declared after world, which its initializer uses.
  vantrel::runtime::GameManagerComponent& context =
      world.CreateGameObject("GameManager").AddComponent<vantrel::runtime::GameManagerComponent>();
};

TEST_F(ChainTest, ASingleStepRunsWithItsContext) {
  auto only = std::make_shared<PopupStep>(&log, "only");
  ChainHandlerRunner::Handle(context, {only});
  for (int i = 0; i < 4; ++i) world.Step(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"only shows", "only done"}));
}

TEST_F(ChainTest, StepsRunOneAfterAnotherAndTheFinishCallbackRunsOnce) {
  auto first = std::make_shared<PopupStep>(&log, "first");
  auto second = std::make_shared<PopupStep>(&log, "second");
  int finished = 0;
  first->SetOnFinish([&](IChainHandler& step) {
    EXPECT_EQ(&step, first.get());
    ++finished;
  });
  ChainHandlerRunner::Handle(context, {first, second});
  // The first step runs up to its wait inside Handle() itself, before the world has stepped.
  EXPECT_EQ(log, (std::vector<std::string>{"first shows"}));
  for (int i = 0; i < 8; ++i) world.Step(1.0 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"first shows", "first done", "second shows", "second done"}));

  // Finishing again starts the next step again, without the callback.
  first->FinishAgain();
  // The log ended with "second done", so this entry can come only from a new run of the second
  // step.
  EXPECT_EQ(log.back(), "second shows");
  EXPECT_EQ(finished, 1);
}

}  // namespace
