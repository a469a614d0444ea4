#include "core/threading/global_dispatcher.hpp"

#include "core/runtime/invalid_operation_exception.hpp"

namespace vantrel::threading {

void GlobalDispatcher::Init() { s_dispatcher.store(std::make_shared<MainThreadDispatcher>()); }

void GlobalDispatcher::Reset() { s_dispatcher.store(nullptr); }

std::shared_ptr<MainThreadDispatcher> GlobalDispatcher::EnsureInitialised() {
  auto dispatcher = s_dispatcher.load();
  if (!dispatcher) throw runtime::InvalidOperationException("Call GlobalDispatcher.Init() first.");
  return dispatcher;
}

}  // namespace vantrel::threading
