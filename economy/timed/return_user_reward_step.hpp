#pragma once

#include "core/runtime/chain_handler.hpp"

namespace yolkrise {

/// The head of the post-game chain: shows the return-user popup for a reward still waiting
/// for it, then hands on.
class ReturnUserRewardStep final : public vantrel::runtime::ChainHandler {
 public:
  engine::Routine Handle() override;
};

}  // namespace yolkrise
