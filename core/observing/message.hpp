#pragma once

#include <any>
#include <cstddef>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/runtime/delegate.hpp"

namespace vantrel::observing {

/// A callback that receives one message of type T.
template <class T>
using Observer = runtime::Delegate<void(const T&)>;

/// Base of every message. Keeps the one observer registry of the process: per exact
/// message class, the observers in registration order. Reached through `ObserverHub`.
class Message {
 public:
  virtual ~Message() = default;

 protected:
  Message() = default;
  Message(const Message&) = default;
  Message& operator=(const Message&) = default;

 private:
  friend class ObserverHub;
  template <class T>
  using ObserverList = std::vector<Observer<T>>;

  /// Lists live for the whole process; they are emptied, never removed.
  static std::unordered_map<std::type_index, std::any>& Registry();
  /// The observers of every list together (the lists are of types the registry cannot name).
  static inline std::size_t s_observerCount = 0;

  template <class T>
  static ObserverList<T>* Find() {
    auto& registry = Registry();
    auto it = registry.find(std::type_index(typeid(T)));
    return it == registry.end() ? nullptr : std::any_cast<ObserverList<T>>(&it->second);
  }
  template <class T>
  static ObserverList<T>& FindOrCreate() {
    std::any& slot = Registry()[std::type_index(typeid(T))];
    if (!slot.has_value()) slot = ObserverList<T>{};
    return *std::any_cast<ObserverList<T>>(&slot);
  }
};

}  // namespace vantrel::observing
