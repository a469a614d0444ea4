#pragma once

#include <utility>

#include "engine/assets/asset_operation.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::assets {

/// One operation of the addressable-asset system that a routine can wait on
/// (`co_await awaiter;`), then read its `Result`.
template <class T>
class AsyncOperationAwaiter {
 public:
  explicit AsyncOperationAwaiter(engine::AssetOperation<T> operation) : m_operation(std::move(operation)) {}

  bool IsDone() const { return m_operation.IsDone(); }
  const T& Result() const { return m_operation.Result(); }
  const engine::AssetOperation<T>& Operation() const { return m_operation; }

  bool await_ready() const { return m_operation.await_ready(); }
  void await_suspend(engine::RoutineCoroutine h) const { m_operation.await_suspend(h); }
  void await_resume() const {}

 private:
  engine::AssetOperation<T> m_operation;
};

/// The instantiation of a scene object: its `Result` is the new object (none when the
/// instantiation failed, or once the object is gone).
class SceneObjectInstantiation : public AsyncOperationAwaiter<engine::Ref<engine::GameObject>> {
 public:
  using AsyncOperationAwaiter::AsyncOperationAwaiter;
};

}  // namespace vantrel::assets
