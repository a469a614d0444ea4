#include "engine/net/web_request_system.hpp"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/threading/thread_pool.hpp"

namespace engine {

namespace {

// Transfers wait on the network, so they get workers of their own rather than holding up
// the shared pool's background work. Each backend endpoint has at most one request on its
// way, and a start-up asks about a dozen of them: with a worker for each, an endpoint whose
// server is slow (up to its timeout) holds up only its own request, not the next feature's.
constexpr std::size_t kNetworkWorkers = 16;

ThreadPool& NetworkWorkers() {
  static ThreadPool workers(kNetworkWorkers);
  return workers;
}

}  // namespace

// Shared between the main thread and the workers; outlives the system while transfers run.
struct WebRequestSystem::Finished {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<std::uint64_t, WebResponse>> responses;
  std::size_t running = 0;
};

WebRequestSystem::WebRequestSystem() : m_finished(std::make_shared<Finished>()) {}

WebRequestSystem::~WebRequestSystem() = default;

WebRequestSystem::RequestId WebRequestSystem::Complete(WebResponse response, Completion onComplete) {
  const std::uint64_t id = m_nextId++;
  m_completions.emplace(id, std::move(onComplete));
  std::lock_guard lock(m_finished->mutex);
  m_finished->responses.emplace_back(id, std::move(response));
  return id;
}

bool WebRequestSystem::Cancel(RequestId id) { return m_completions.erase(id) > 0; }

WebRequestSystem::RequestId WebRequestSystem::Send(WebRequest request, Completion onComplete) {
  const std::uint64_t id = m_nextId++;
  m_completions.emplace(id, std::move(onComplete));
  {
    std::lock_guard lock(m_finished->mutex);
    ++m_finished->running;
  }
  NetworkWorkers().Enqueue([finished = m_finished, id, request = std::move(request)] {
    WebResponse response;
    try {
      response = PerformWebRequest(request);
    } catch (const std::exception& e) {
      response.error = e.what();  // the waiting side must still hear of it
    }
    {
      std::lock_guard lock(finished->mutex);
      finished->responses.emplace_back(id, std::move(response));
      --finished->running;
    }
    finished->changed.notify_all();
  });
  return id;
}

void WebRequestSystem::WaitForTransfers(std::size_t leftRunning) const {
  std::unique_lock lock(m_finished->mutex);
  m_finished->changed.wait(lock, [this, leftRunning] { return m_finished->running <= leftRunning; });
}

void WebRequestSystem::DeliverFinished() {
  std::vector<std::pair<std::uint64_t, WebResponse>> responses;
  {
    std::lock_guard lock(m_finished->mutex);
    responses.swap(m_finished->responses);
  }
  for (auto& [id, response] : responses) {
    auto it = m_completions.find(id);
    if (it == m_completions.end()) continue;
    Completion completion = std::move(it->second);
    m_completions.erase(it);
    if (completion) completion(response);
  }
}

}  // namespace engine
