/*
 * Sets up the whole chain before any routine starts; an empty list starts nothing.
 */
#include "core/runtime/chain_handler_runner.hpp"

namespace vantrel::runtime {

void ChainHandlerRunner::Handle(IContext& context, const std::vector<std::shared_ptr<IChainHandler>>& steps) {
  if (steps.empty()) return;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i]->Init(&context);
    // With three steps, 0 links to 1 and 1 to 2.
    if (i + 1 < steps.size()) steps[i]->SetNext(steps[i + 1]);
  }
  context.StartRoutine(HandleChainStep(steps.front()));
}

}  // namespace vantrel::runtime
