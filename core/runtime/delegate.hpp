#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vantrel::runtime {

template <class Signature>
class Delegate;

/// A callable with an identity, so that it can be removed again from the list it was
/// added to. Two delegates are equal when they call the same method on the same object
/// (or the same free function); a delegate made from a lambda is equal only to its copies.
///
///     hub.AddObserver(Delegate<void(const Msg&)>::Bind<&Panel::HandleMsg>(this));
///     hub.RemoveObserver(Delegate<void(const Msg&)>::Bind<&Panel::HandleMsg>(this));
///
/// @warning A delegate does not keep its target alive: remove it before the target goes.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  /// Any callable (lambdas pass where a delegate is expected).
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
  Delegate(F callable)  // NOLINT: implicit on purpose
      : m_callable(std::make_shared<std::function<R(Args...)>>(std::move(callable))),
        m_target(m_callable.get()),
        m_call(&CallCallable) {}

  /// `Method` called on `target`.
  template <auto Method, class Target>
  static Delegate Bind(Target* target) {
    assert(target && "a method delegate needs its object");
    Delegate d;
    d.m_target = target;
    d.m_call = &CallMember<Target, Method>;
    return d;
  }

  /// A free or static function.
  template <auto Function>
  static Delegate Bind() {
    Delegate d;
    d.m_call = &CallFree<Function>;
    return d;
  }

  R operator()(Args... args) const { return m_call(m_target, std::forward<Args>(args)...); }
  explicit operator bool() const { return m_call != nullptr; }
  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.m_target == b.m_target && a.m_call == b.m_call;
  }

 private:
  using Call = R (*)(const void*, Args...);

  template <class Target, auto Method>
  static R CallMember(const void* target, Args... args) {
    return (static_cast<Target*>(const_cast<void*>(target))->*Method)(std::forward<Args>(args)...);
  }
  template <auto Function>
  static R CallFree(const void*, Args... args) {
    return Function(std::forward<Args>(args)...);
  }
  static R CallCallable(const void* target, Args... args) {
    return (*static_cast<const std::function<R(Args...)>*>(target))(std::forward<Args>(args)...);
  }

  std::shared_ptr<std::function<R(Args...)>> m_callable;
  const void* m_target = nullptr;
  Call m_call = nullptr;
};

}  // namespace vantrel::runtime
