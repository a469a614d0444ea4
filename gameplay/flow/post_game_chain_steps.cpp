#include "gameplay/flow/post_game_chain_steps.hpp"

#include "engine/statics/static_reset.hpp"

namespace yolkrise {

namespace {

// The stand-in of a step whose popup does not exist in this build.
class HandOnStep final : public vantrel::runtime::ChainHandler {
 public:
  engine::Routine Handle() override {
    CompleteAndHandleNext();
    co_return;
  }
};

}  // namespace

void PostGameChainSteps::Install(PostGameStep step, Factory factory) {
  s_factories.at(static_cast<std::size_t>(step)) = std::move(factory);
}

std::vector<std::shared_ptr<vantrel::runtime::IChainHandler>> PostGameChainSteps::Create(bool pendingCoinRewardAnimation) {
  std::vector<std::shared_ptr<vantrel::runtime::IChainHandler>> steps;
  steps.reserve(s_factories.size());
  for (const Factory& factory : s_factories) {
    std::shared_ptr<vantrel::runtime::IChainHandler> step = factory ? factory(pendingCoinRewardAnimation) : nullptr;
    steps.push_back(step ? std::move(step) : std::make_shared<HandOnStep>());
  }
  return steps;
}

void PostGameChainSteps::Reset() { s_factories.fill(nullptr); }

namespace {

// The steps a test added go with the test.
const engine::StaticReset kReset{&PostGameChainSteps::Reset};

}  // namespace

}  // namespace yolkrise
