#pragma once

#include "core/runtime/event.hpp"

namespace vantrel::runtime {

/// The finished-loading event of a skin display: one subscription per handler, since the
/// callers subscribe again at every load and must still be called once.
class SkinDidFinishLoadingHandler : public Event<> {
 public:
  /// Subscribes the handler unless it is subscribed already.
  void Add(Handler handler) {
    if (!IsSubscribed(handler)) Event<>::Add(std::move(handler));
  }
};

}  // namespace vantrel::runtime
