#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {

/// A call wired up in scene data: a method of a component of some object, written
/// `{"target": "Path", "component": "TypeName", "method": "Name"}` and bound through the
/// component registry's method table. Invoking does nothing while it is unbound or once
/// the target is destroyed. A list of them (`std::vector<Callback<...>>`) is an event whose
/// handlers the scene chooses.
template <class... Args>
class Callback {
 public:
  using Invoker = std::function<void(Component&, Args...)>;

  Callback() = default;
  Callback(Component& target, std::string method, Invoker invoke)
      : m_target(target), m_method(std::move(method)), m_invoke(std::move(invoke)) {}

  void Invoke(Args... args) const {
    if (Component* target = m_target.Get()) m_invoke(*target, args...);
  }
  explicit operator bool() const { return m_invoke && m_target; }

  /// The wired component while it exists, and the method's name, as the data wrote them.
  Component* Target() const { return m_target.Get(); }
  InstanceId TargetId() const { return m_target.Id(); }
  const std::string& Method() const { return m_method; }

 private:
  Ref<Component> m_target;
  std::string m_method;
  Invoker m_invoke;
};

/// Calls every wired handler of an event list, in list order.
template <class... Args, class... Given>
void InvokeAll(const std::vector<Callback<Args...>>& handlers, Given&&... args) {
  for (const auto& handler : handlers) handler.Invoke(args...);
}

}  // namespace engine
