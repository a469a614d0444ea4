#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "core/runtime/context.hpp"
#include "core/runtime/static_slot.hpp"
#include "core/threading/dispatcher.hpp"
#include "engine/routine/routine.hpp"

namespace vantrel::threading {

/// The main-thread queue. The thread that constructs it is the main thread; the
/// application context drains the queue once per frame (`RunQueue`).
///
/// One lock guards the queue and is held only to append or to take the queued actions
/// out, never while an action runs, so a thread posting during a drain never waits for
/// the drain (its action lands in the next one).
class MainThreadDispatcher : public IDispatcher {
 public:
  MainThreadDispatcher();

  bool IsMainThread() const override { return std::this_thread::get_id() == m_mainThread; }
  void InvokeAsync(Action action) override;
  /// From another thread: blocks until the main thread has run the action. When the
  /// action throws, the waiting thread is released with that failure (rethrown here).
  /// @warning Never call it from a thread that the main thread is waiting for.
  void Invoke(Action action) override;

  // Deferred calls; main thread only. They run as routines on the global context.
  /// At the end of the current frame. Throws when no global context is set.
  void InvokeAfterEndOfFrame(Action action);
  /// At the end of the `frames`-th frame from now; 0 or less runs it at once. Throws
  /// when no global context is set.
  void InvokeAfterNumberOfFrames(int frames, Action action);
  /// After `seconds` of scaled game time; dropped silently when no global context is set.
  void InvokeAfterDelay(float seconds, Action action);

  /// Runs every action queued before this call, oldest first. An action that throws ends
  /// the drain with its exception; the actions behind it stay queued for the next drain.
  void RunQueue();

  /// The context the deferred calls run their routines on: the global context, which hands
  /// itself over whenever it is set (the dispatcher sits below it and never asks for it).
  static void SetRoutineContext(runtime::IContext* context) { s_routineContext = context; }

 private:
  static inline vantrel::runtime::StaticSlot<runtime::IContext*> s_routineContext;

  static engine::Routine WaitForEndOfFrameThenInvoke(Action action);
  static engine::Routine WaitForFramesThenInvoke(int frames, Action action);
  static engine::Routine WaitForSecondsThenInvoke(float seconds, Action action);

  std::mutex m_queueLock;
  std::deque<Action> m_actionQueue;
  std::thread::id m_mainThread;
};

}  // namespace vantrel::threading
