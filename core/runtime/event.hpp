#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/runtime/delegate.hpp"

namespace vantrel::runtime {

/// A list of handlers raised together. Subscribing and unsubscribing replace the list
/// as a whole, so a raise in progress walks the list it started with: a handler added
/// during a raise is first called by the next one, a removed handler still by this one.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  void Add(Handler handler) {
    if (!handler) return;
    auto next = m_handlers ? std::make_shared<std::vector<Handler>>(*m_handlers)
                           : std::make_shared<std::vector<Handler>>();
    next->push_back(std::move(handler));
    m_handlers = std::move(next);
  }

  /// Removes the most recent subscription of the handler; nothing when it has none.
  void Remove(const Handler& handler) {
    if (!m_handlers) return;
    auto found = std::find(m_handlers->rbegin(), m_handlers->rend(), handler);
    if (found == m_handlers->rend()) return;
    auto next = std::make_shared<std::vector<Handler>>(*m_handlers);
    next->erase(next->begin() + (std::distance(found, m_handlers->rend()) - 1));
    m_handlers = next->empty() ? nullptr : std::move(next);
  }

  bool HasSubscribers() const { return m_handlers != nullptr; }

  /// Calls every handler in subscription order; a handler that throws ends the raise.
  void Raise(Args... args) const {
    const auto handlers = m_handlers;
    if (!handlers) return;
    for (const Handler& h : *handlers) h(args...);
  }

 private:
  std::shared_ptr<const std::vector<Handler>> m_handlers;
};

}  // namespace vantrel::runtime
