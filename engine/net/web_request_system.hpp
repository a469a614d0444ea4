#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/loop/system.hpp"
#include "engine/net/web_request.hpp"

namespace engine {

/// Sends web requests from the main thread: each transfer runs on a network worker
/// thread, and its completion is called back on the main thread at the start of a later
/// frame (the input phase), never during the send.
///
/// Completions are kept on the main thread; workers hand back only responses. When the
/// system goes (with its world), requests still running finish on their workers and their
/// completions are dropped.
class WebRequestSystem final : public System {
 public:
  using Completion = std::function<void(const WebResponse&)>;

  WebRequestSystem();
  ~WebRequestSystem() override;

  using RequestId = std::uint64_t;

  /// The id names the request for `Cancel`; ids are never reused.
  RequestId Send(WebRequest request, Completion onComplete);
  /// Hands a response that needed no transfer (a request that could not even be made) to
  /// its completion in a later frame, as if it had come back from the network.
  RequestId Complete(WebResponse response, Completion onComplete);
  /// The request's completion is dropped; its transfer, if running, finishes unheard.
  /// False when the id is unknown or already delivered.
  bool Cancel(RequestId id);
  /// Requests sent whose completion has not been called yet.
  std::size_t PendingCount() const { return m_completions.size(); }
  /// Blocks until every request sent so far but `leftRunning` has finished its transfer, so
  /// that the next frame delivers them. For tests, which must not wait on the wall clock
  /// (a test holding one reply back waits for the others with 1).
  void WaitForTransfers(std::size_t leftRunning = 0) const;
  /// Calls the completions of the finished transfers, in the order they finished.
  void DeliverFinished();

  void OnInput() override { DeliverFinished(); }

 private:
  struct Finished;
  std::shared_ptr<Finished> m_finished;
  std::unordered_map<std::uint64_t, Completion> m_completions;
  std::uint64_t m_nextId = 1;
};

}  // namespace engine
