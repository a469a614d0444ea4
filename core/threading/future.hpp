#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/runtime/delegate.hpp"
#include "core/runtime/invalid_operation_exception.hpp"
#include "core/threading/future_state.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/threading/thread_pool.hpp"

namespace vantrel::threading {

template <class T>
class IFuture;

/// Receives the future once it has succeeded or failed; always called on the main thread.
template <class T>
using FutureCallback = runtime::Delegate<void(IFuture<T>&)>;

/// A value that becomes available later, or an error in its place.
template <class T>
class IFuture {
 public:
  virtual ~IFuture() = default;
  virtual FutureState State() const = 0;
  virtual const T& Value() const = 0;
  virtual std::exception_ptr Error() const = 0;
  /// Registering the same callback twice keeps one registration.
  virtual IFuture& OnSuccess(FutureCallback<T> callback) = 0;
  virtual IFuture& OnError(FutureCallback<T> callback) = 0;
  /// Runs once, on success or on error.
  virtual IFuture& OnComplete(FutureCallback<T> callback) = 0;
};

/// The maker's promise type. Work that must not block a frame is handed to `Process`
/// and runs on a thread-pool thread; the callbacks come back on the main thread through
/// `GlobalDispatcher`. A future can also be completed by hand with `Assign` or `Fail`.
///
/// Shared ownership keeps a future alive while its work and its posted callbacks are in
/// flight, so futures are made with `Create`.
///
/// Only the state crosses threads while the future is in flight: the value or error is
/// written before it (sequentially consistent), so a reader that sees `Success` or
/// `Error` sees them too. The callback lists belong to the main thread.
template <class T>
class Future final : public IFuture<T>, public std::enable_shared_from_this<Future<T>> {
 public:
  static std::shared_ptr<Future> Create() { return std::shared_ptr<Future>(new Future()); }

  FutureState State() const override { return m_state.load(); }
  const T& Value() const override { return m_value; }
  std::exception_ptr Error() const override { return m_error; }

  IFuture<T>& OnSuccess(FutureCallback<T> callback) override {
    switch (State()) {
      case FutureState::Pending:
      case FutureState::Processing: AddOnce(m_successCallbacks, callback); break;
      case FutureState::Success: DeliverNow(std::move(callback)); break;
      case FutureState::Error: break;
    }
    return *this;
  }

  IFuture<T>& OnError(FutureCallback<T> callback) override {
    switch (State()) {
      case FutureState::Pending:
      case FutureState::Processing: AddOnce(m_errorCallbacks, callback); break;
      case FutureState::Error: DeliverNow(std::move(callback)); break;
      case FutureState::Success: break;
    }
    return *this;
  }

  IFuture<T>& OnComplete(FutureCallback<T> callback) override {
    switch (State()) {
      case FutureState::Pending:
      case FutureState::Processing:
        AddOnce(m_successCallbacks, callback);
        AddOnce(m_errorCallbacks, callback);
        break;
      case FutureState::Success:
      case FutureState::Error: DeliverNow(std::move(callback)); break;
    }
    return *this;
  }

  /// Runs `work` on a thread-pool thread; its result or exception completes the future.
  IFuture<T>& Process(std::function<T()> work) {
    if (State() != FutureState::Pending)
      throw runtime::InvalidOperationException("Cannot process future that isn't in Pending state");
    m_state.store(FutureState::Processing);
    engine::ThreadPool::Shared().Enqueue([self = this->shared_from_this(), work = std::move(work)] {
      std::optional<T> result;
      try {
        result.emplace(work());
      } catch (...) {
        self->SetError(std::current_exception());
        return;
      }
      self->SetSuccess(std::move(*result));
    });
    return *this;
  }

  /// Completes with a value; on the main thread the success callbacks run before it returns.
  void Assign(T value) {
    if (State() != FutureState::Pending)
      throw runtime::InvalidOperationException("Cannot assign future that isn't in the Pending state");
    SetSuccess(std::move(value));
  }

  /// Completes with an error; on the main thread the error callbacks run before it returns.
  void Fail(std::exception_ptr error) {
    if (State() != FutureState::Pending)
      throw runtime::InvalidOperationException("Cannot fail future that isn't in the Pending state");
    SetError(std::move(error));
  }

 private:
  Future() = default;

  static void AddOnce(std::vector<FutureCallback<T>>& list, const FutureCallback<T>& callback) {
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
  }

  void DeliverNow(FutureCallback<T> callback) {
    if (GlobalDispatcher::IsMainThread()) {
      callback(*this);
      return;
    }
    GlobalDispatcher::InvokeAsync([self = this->shared_from_this(), callback] { callback(*self); });
  }

  void SetSuccess(T value) {
    m_value = std::move(value);
    m_error = nullptr;
    m_state.store(FutureState::Success);
    GlobalDispatcher::InvokeAsync([self = this->shared_from_this()] { self->RunCallbacks(self->m_successCallbacks); });
  }

  void SetError(std::exception_ptr error) {
    m_error = std::move(error);
    m_value = T{};
    m_state.store(FutureState::Error);
    GlobalDispatcher::InvokeAsync([self = this->shared_from_this()] { self->RunCallbacks(self->m_errorCallbacks); });
  }

  /// A callback that throws stops the run, and the lists are kept as they are.
  void RunCallbacks(const std::vector<FutureCallback<T>>& list) {
    const auto callbacks = list;
    for (const auto& callback : callbacks) callback(*this);
    m_successCallbacks.clear();
    m_errorCallbacks.clear();
  }

  std::atomic<FutureState> m_state{FutureState::Pending};
  T m_value{};
  std::exception_ptr m_error;
  std::vector<FutureCallback<T>> m_successCallbacks;
  std::vector<FutureCallback<T>> m_errorCallbacks;
};

}  // namespace vantrel::threading
