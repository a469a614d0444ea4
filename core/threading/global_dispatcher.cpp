/*
 * Keeps the one dispatcher in an atomic slot that Init fills, Reset empties and the forwarding
 * calls read through EnsureInitialised.
 */
#include "core/threading/global_dispatcher.hpp"

#include "core/runtime/invalid_operation_exception.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::threading {

void GlobalDispatcher::Init() { s_dispatcher.store(std::make_shared<MainThreadDispatcher>()); }

void GlobalDispatcher::Reset() { s_dispatcher.store(nullptr); }

// The returned shared_ptr keeps the dispatcher alive for the caller's whole call, even when Init
// or Reset changes the slot meanwhile.
std::shared_ptr<MainThreadDispatcher> GlobalDispatcher::EnsureInitialised() {
  auto dispatcher = s_dispatcher.load();
  if (!dispatcher) throw runtime::InvalidOperationException("Call GlobalDispatcher.Init() first.");
  return dispatcher;
}

namespace {

// A dispatcher a test initialised goes with the test.
const engine::StaticReset kReset{&GlobalDispatcher::Reset};

}  // namespace

}  // namespace vantrel::threading
