/*
 * Links chain steps: finishing one starts the next as its own routine, and without a next step
 * nothing starts.
 */
#include "core/runtime/chain_handler.hpp"

#include <utility>

namespace vantrel::runtime {

engine::Routine HandleChainStep(std::shared_ptr<IChainHandler> step) { co_await step->Handle(); }

void ChainHandler::CompleteAndHandleNext() {
  // Emptied before the call, so a callback that leads back here does not run twice.
  if (m_onFinish) std::exchange(m_onFinish, nullptr)(*this);
  if (m_next && m_context) m_context->StartRoutine(HandleChainStep(m_next));
}

}  // namespace vantrel::runtime
