#pragma once

#include "core/runtime/chain_handler.hpp"

namespace yolkrise::testing {

/// A chain step that only records that the chain reached it.
struct RecordingChainStep final : vantrel::runtime::ChainHandler {
  explicit RecordingChainStep(bool& ran) : m_ran(ran) {}
  engine::Routine Handle() override {
    m_ran = true;
    co_return;
  }
  bool& m_ran;
};

}  // namespace yolkrise::testing
