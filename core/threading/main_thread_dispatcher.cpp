#include "core/threading/main_thread_dispatcher.hpp"

#include <future>
#include <iterator>
#include <memory>

#include "core/runtime/invalid_operation_exception.hpp"

namespace vantrel::threading {

namespace {
runtime::IContext& RequireGlobalContext(runtime::IContext* context) {
  if (!context) throw runtime::InvalidOperationException("Setup GlobalContext first.");
  return *context;
}
}  // namespace

MainThreadDispatcher::MainThreadDispatcher() : m_mainThread(std::this_thread::get_id()) {}

void MainThreadDispatcher::InvokeAsync(Action action) {
  if (IsMainThread()) {
    action();
    return;
  }
  std::lock_guard lock(m_queueLock);
  m_actionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Invoke(Action action) {
  if (IsMainThread()) {
    action();
    return;
  }
  // The promise travels with the queued action, so a waiter is released even when the
  // queue is destroyed with the action unrun (a broken promise).
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  InvokeAsync([done, action = std::move(action)] {
    try {
      action();
      done->set_value();
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  });
  finished.get();
}

void MainThreadDispatcher::RunQueue() {
  // Asked every frame: with nothing queued no list is made (even an empty one allocates).
  {
    std::lock_guard lock(m_queueLock);
    if (m_actionQueue.empty()) return;
  }
  std::deque<Action> batch;
  {
    std::lock_guard lock(m_queueLock);
    batch.swap(m_actionQueue);
  }
  while (!batch.empty()) {
    Action action = std::move(batch.front());
    batch.pop_front();
    try {
      action();
    } catch (...) {
      // What was queued before the failing action stays ahead of what came meanwhile.
      std::lock_guard lock(m_queueLock);
      m_actionQueue.insert(m_actionQueue.begin(), std::make_move_iterator(batch.begin()),
                           std::make_move_iterator(batch.end()));
      throw;
    }
  }
}

void MainThreadDispatcher::InvokeAfterEndOfFrame(Action action) {
  RequireGlobalContext(s_routineContext).StartRoutine(WaitForEndOfFrameThenInvoke(std::move(action)));
}

void MainThreadDispatcher::InvokeAfterNumberOfFrames(int frames, Action action) {
  RequireGlobalContext(s_routineContext).StartRoutine(WaitForFramesThenInvoke(frames, std::move(action)));
}

void MainThreadDispatcher::InvokeAfterDelay(float seconds, Action action) {
  if (runtime::IContext* context = s_routineContext)
    context->StartRoutine(WaitForSecondsThenInvoke(seconds, std::move(action)));
}

engine::Routine MainThreadDispatcher::WaitForEndOfFrameThenInvoke(Action action) {
  co_await engine::WaitForEndOfFrame{};
  action();
}

engine::Routine MainThreadDispatcher::WaitForFramesThenInvoke(int frames, Action action) {
  for (int counter = 0; counter < frames; ++counter) co_await engine::WaitForEndOfFrame{};
  action();
}

engine::Routine MainThreadDispatcher::WaitForSecondsThenInvoke(float seconds, Action action) {
  co_await engine::WaitForSeconds{seconds};
  action();
}

}  // namespace vantrel::threading
