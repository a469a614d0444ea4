#pragma once

#include <atomic>
#include <memory>

#include "core/threading/main_thread_dispatcher.hpp"

namespace vantrel::threading {

/// The one static entry through which any code hands work to the main thread or defers
/// work to a later frame. Every operation but `Init` throws "Call GlobalDispatcher.Init()
/// first." until the application context has called `Init` on the main thread.
class GlobalDispatcher {
 public:
  using Action = IDispatcher::Action;

  /// Makes a new dispatcher on the calling thread (the main thread); a later call
  /// replaces it and drops what the old queue still held.
  static void Init();
  /// Forgets the dispatcher, as before the first `Init` (tests start from there).
  static void Reset();

  static bool IsMainThread() { return EnsureInitialised()->IsMainThread(); }
  static void Invoke(Action action) { EnsureInitialised()->Invoke(std::move(action)); }
  static void InvokeAsync(Action action) { EnsureInitialised()->InvokeAsync(std::move(action)); }
  static void InvokeAfterEndOfFrame(Action action) { EnsureInitialised()->InvokeAfterEndOfFrame(std::move(action)); }
  static void InvokeAfterNumberOfFrames(int frames, Action action) {
    EnsureInitialised()->InvokeAfterNumberOfFrames(frames, std::move(action));
  }
  static void InvokeAfterDelay(float seconds, Action action) {
    EnsureInitialised()->InvokeAfterDelay(seconds, std::move(action));
  }
  static void RunQueue() { EnsureInitialised()->RunQueue(); }

 private:
  static std::shared_ptr<MainThreadDispatcher> EnsureInitialised();
  // Read from any thread, written on the main thread at start-up.
  static inline std::atomic<std::shared_ptr<MainThreadDispatcher>> s_dispatcher;
};

}  // namespace vantrel::threading
