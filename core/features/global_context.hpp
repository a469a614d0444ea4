#pragma once

#include "core/features/context.hpp"
#include "core/runtime/static_slot.hpp"
#include "core/threading/main_thread_dispatcher.hpp"

namespace vantrel::features {

/// The one application context that static code (the advert layer, cross-promotion,
/// the dispatcher's delayed calls) runs its routines on. Empty before the application
/// context's first frame and again once the application quits. Main thread only.
class GlobalContext {
 public:
  static IContext* Get() { return s_context; }
  static void Set(IContext* context) {
    s_context = context;
    threading::MainThreadDispatcher::SetRoutineContext(context);
  }

 private:
  static inline vantrel::runtime::StaticSlot<IContext*> s_context;
};

}  // namespace vantrel::features
