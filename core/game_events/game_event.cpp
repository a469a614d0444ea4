#include "core/game_events/game_event.hpp"

#include <algorithm>

namespace vantrel::runtime {

void GameEvent::Register(IGameEventListener* listener) {
  if (listener) m_listeners.push_back(listener);
}

void GameEvent::Unregister(IGameEventListener* listener) {
  if (!listener) return;
  auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
  if (it != m_listeners.end()) m_listeners.erase(it);
}

void GameEvent::Raise(VantrelConfigAsset* argument) {
  // Downwards from the count taken now: removals of the current or an already called
  // listener only shift entries that were called before.
  for (std::size_t i = m_listeners.size(); i-- > 0;) {
    if (i >= m_listeners.size()) continue;  // a listener removed several not yet called
    m_listeners[i]->OnEventRaised(argument);
  }
}

}  // namespace vantrel::runtime
