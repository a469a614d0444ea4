#pragma once

#include <algorithm>
#include <vector>

#include "core/observing/message.hpp"

namespace vantrel::observing {

/// Where components tell each other about changes without holding references to each
/// other. Observers of a message class receive every message of exactly that class, at
/// once, on the sender's thread. Meant for the main thread; nothing is locked.
///
/// Components add their observers when enabled and remove them when disabled: the
/// registry outlives scenes, so a forgotten observer would be called after its object went.
class ObserverHub {
 public:
  /// Appends the observer; adding it twice makes it called twice.
  template <class T>
  static void AddObserver(Observer<T> observer) {
    Message::FindOrCreate<T>().push_back(std::move(observer));
    ++Message::s_observerCount;
  }

  /// Removes the first registration of an equal observer; nothing when there is none.
  template <class T>
  static void RemoveObserver(const Observer<T>& observer) {
    auto* list = Message::Find<T>();
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), observer);
    if (it == list->end()) return;
    list->erase(it);
    --Message::s_observerCount;
  }

  /// The observers registered now, of every message class: a component that forgets to
  /// remove its own makes this grow with every scene.
  static std::size_t ObserverCount() { return Message::s_observerCount; }

  /// Calls the observers of T in registration order. The walk runs over a copy of the
  /// list, so additions and removals made meanwhile count from the next message. An
  /// observer that throws ends the walk and the exception reaches the sender.
  template <class T>
  static void NotifyObservers(const T& message) {
    const auto* list = Message::Find<T>();
    if (!list || list->empty()) return;
    const std::vector<Observer<T>> snapshot = *list;
    for (const auto& observer : snapshot) observer(message);
  }
};

}  // namespace vantrel::observing
