#pragma once

#include <memory>
#include <vector>

#include "core/runtime/chain_handler.hpp"

namespace vantrel::runtime {

/// Links steps in array order and starts the first.
class ChainHandlerRunner {
 public:
  /// Every step, the last one included, is initialised with the context, so that a step
  /// can run its own routines whatever its place; each but the last is linked to its
  /// successor. Each step starts when its predecessor completes.
  static void Handle(IContext& context, const std::vector<std::shared_ptr<IChainHandler>>& steps);
};

}  // namespace vantrel::runtime
