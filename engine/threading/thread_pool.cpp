/*
 * Work passes through one mutex-guarded queue to a fixed set of workers. Two conditions share the
 * mutex: one wakes workers for new items or shutdown, the other wakes waiters once nothing is
 * queued or running. Workers release the lock while an item runs, so an item can enqueue more.
 */
#include "engine/threading/thread_pool.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/log.hpp"

namespace engine {

ThreadPool::ThreadPool(std::size_t workers) {
  // With no workers, queued items would never run and WaitIdle would block on them.
  workers = std::max<std::size_t>(workers, 1);
  m_workers.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) m_workers.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
  {
    // Setting the flag under the lock keeps a worker from testing it, then missing the
    // notification.
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  for (auto& worker : m_workers) worker.join();
}

void ThreadPool::Enqueue(std::function<void()> work) {
  if (!work) return;
  {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(work));
  }
  m_wake.notify_one();
}

void ThreadPool::WaitIdle() {
  std::unique_lock lock(m_mutex);
  // An item leaves the queue before it runs, so an empty queue alone doesn't mean the work is
  // done.
  m_idle.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

void ThreadPool::WorkerLoop() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
    if (m_queue.empty()) return;  // stopping, and nothing left to run
    auto work = std::move(m_queue.front());
    m_queue.pop_front();
    ++m_running;
    lock.unlock();
    try {
      work();
    } catch (const std::exception& e) {
      Log::Write(LogLevel::Exception, std::string("Background work threw: ") + e.what());
    } catch (...) {
      Log::Write(LogLevel::Exception, "Background work threw");
    }
    work = nullptr;  // release what the item holds before it counts as done
    lock.lock();
    --m_running;
    if (m_queue.empty() && m_running == 0) m_idle.notify_all();
  }
}

ThreadPool& ThreadPool::Shared() {
  static ThreadPool pool(std::max(2u, std::thread::hardware_concurrency()));
  return pool;
}

}  // namespace engine
