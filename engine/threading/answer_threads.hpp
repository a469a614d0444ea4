#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// The threads a platform stand-in answers on, as the real SDK or plug-in would from threads of
/// its own; joined when the owner goes, so no answer outlives the object that gives it.
class AnswerThreads {
 public:
  AnswerThreads() = default;
  AnswerThreads(const AnswerThreads&) = delete;
  AnswerThreads& operator=(const AnswerThreads&) = delete;
  ~AnswerThreads() { Join(); }

  void Run(std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    m_threads.emplace_back(std::move(work));
  }
  /// Waits for every answer started so far.
  void Join() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(m_mutex);
      threads.swap(m_threads);
    }
    for (std::thread& thread : threads)
      if (thread.joinable()) thread.join();
  }

 private:
  std::mutex m_mutex;
  std::vector<std::thread> m_threads;
};

}  // namespace engine
