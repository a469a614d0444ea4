#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/routine/routine.hpp"

namespace engine {

/// The pending result of an asset-system operation. A routine waits for it with
/// `co_await operation;`. Copies share one operation. Main thread only.
template <class T>
class AssetOperation {
 public:
  AssetOperation() : m_state(std::make_shared<State>()) {}

  static AssetOperation Completed(T result) {
    AssetOperation op;
    op.Complete(std::move(result));
    return op;
  }
  static AssetOperation Failed(std::string error, T partial = T{}) {
    AssetOperation op;
    op.Fail(std::move(error), std::move(partial));
    return op;
  }

  bool IsDone() const { return m_state->done; }
  bool Succeeded() const { return m_state->done && m_state->error.empty(); }
  /// The result; for a failed operation whatever had been made before it failed.
  const T& Result() const { return m_state->result; }
  /// Why the operation failed; empty while it runs and once it succeeded.
  const std::string& Error() const { return m_state->error; }

  void Complete(T result) {
    m_state->result = std::move(result);
    m_state->done = true;
  }
  void Fail(std::string error, T partial = T{}) {
    m_state->result = std::move(partial);
    m_state->error = error.empty() ? std::string("operation failed") : std::move(error);
    m_state->done = true;
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(RoutineCoroutine h) const {
    WaitUntil{[state = m_state] { return state->done; }}.await_suspend(h);
  }
  void await_resume() const {}

 private:
  struct State {
    bool done = false;
    T result{};
    std::string error;
  };
  std::shared_ptr<State> m_state;
};

}  // namespace engine
