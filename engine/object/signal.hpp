#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A control's notification (a click, a new value): listeners are called in the order they
/// were added. A listener added or removed while the signal is raised takes effect from the
/// next raise.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for `RemoveListener`.
  int AddListener(Listener listener) {
    m_listeners.emplace_back(++m_nextId, std::move(listener));
    return m_nextId;
  }
  void RemoveListener(int id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { m_listeners.clear(); }
  std::size_t ListenerCount() const { return m_listeners.size(); }

  void Invoke(Args... args) const {
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) listener(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> m_listeners;
  int m_nextId = 0;
};

}  // namespace engine
