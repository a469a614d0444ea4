#pragma once

#include <utility>

namespace vantrel::runtime {

/// Checked queue operations. `Queue` is a first-in first-out queue (std::queue, std::deque).
class QueueExtensions final {
 public:
  QueueExtensions() = delete;

  template <class Queue>
  static bool IsEmpty(const Queue& queue) {
    return queue.empty();
  }

  /// Removes and returns the oldest item, or the default when the queue is empty.
  template <class Queue>
  static typename Queue::value_type DequeueSafely(Queue& queue) {
    if (queue.empty()) return typename Queue::value_type{};
    typename Queue::value_type item = std::move(queue.front());
    PopFront(queue);
    return item;
  }

 private:
  template <class Queue>
  static void PopFront(Queue& queue) {
    if constexpr (requires { queue.pop_front(); })
      queue.pop_front();
    else
      queue.pop();
  }
};

}  // namespace vantrel::runtime
