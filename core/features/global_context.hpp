#pragma once

#include "core/features/context.hpp"

namespace vantrel::features {

/// The one application context that static code (the advert layer, cross-promotion,
/// the dispatcher's delayed calls) runs its routines on. Empty before the application
/// context's first frame and again once the application quits. Main thread only.
class GlobalContext {
 public:
  static IContext* Get() { return s_context; }
  static void Set(IContext* context) { s_context = context; }

 private:
  static inline IContext* s_context = nullptr;
};

}  // namespace vantrel::features
