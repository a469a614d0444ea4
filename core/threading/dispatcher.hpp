#pragma once

#include <functional>

namespace vantrel::threading {

/// Hands work to the main thread.
class IDispatcher {
 public:
  using Action = std::function<void()>;
  virtual ~IDispatcher() = default;
  /// Runs the action now on the main thread, else queues it for the main thread.
  virtual void InvokeAsync(Action action) = 0;
  /// Runs the action on the main thread and returns once it has run.
  virtual void Invoke(Action action) = 0;
  virtual bool IsMainThread() const = 0;
};

}  // namespace vantrel::threading
