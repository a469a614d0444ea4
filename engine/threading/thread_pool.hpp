#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A fixed set of worker threads that run queued work items in the order queued (as far
/// as there are free workers). A work item that throws is logged and ends only itself.
class ThreadPool {
 public:
  explicit ThreadPool(std::size_t workers);
  /// Runs what is still queued, then joins the workers.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  void Enqueue(std::function<void()> work);
  /// Blocks until every item queued so far has run; lets tests wait without sleeping.
  void WaitIdle();
  std::size_t WorkerCount() const { return m_workers.size(); }

  /// The pool of the process, sized to the processor count; background work of the game
  /// (futures) runs here.
  static ThreadPool& Shared();

 private:
  void WorkerLoop();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<std::function<void()>> m_queue;
  std::size_t m_running = 0;
  bool m_stopping = false;
  std::vector<std::thread> m_workers;
};

}  // namespace engine
