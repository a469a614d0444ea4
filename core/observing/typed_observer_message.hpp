#pragma once

#include "core/observing/observer_hub.hpp"
#include "core/observing/observer_message.hpp"

namespace vantrel::observing {

/// A message class T (deriving from this with itself as T) with static observer
/// shortcuts. A message lives for one notification and is disposed of after it.
///
/// A message with a payload declares its own `static void NotifyObservers(payload)`
/// that builds the message and hands it to `NotifyAndDispose`.
template <class T>
class TypedObserverMessage : public ObserverMessage {
 public:
  static void AddObserver(Observer<T> observer) { ObserverHub::AddObserver<T>(std::move(observer)); }
  static void RemoveObserver(const Observer<T>& observer) { ObserverHub::RemoveObserver<T>(observer); }

  /// Sends a message made with T's parameterless constructor.
  static void NotifyObservers() {
    T message;
    NotifyAndDispose(message);
  }

  virtual void Dispose() {}

 protected:
  static void Notify(const T& message) { ObserverHub::NotifyObservers<T>(message); }

  /// Sends the message, then disposes of it, also when an observer throws (the
  /// exception continues to the caller after the disposal).
  static void NotifyAndDispose(T& message) {
    try {
      Notify(message);
    } catch (...) {
      message.Dispose();
      throw;
    }
    message.Dispose();
  }
};

}  // namespace vantrel::observing
