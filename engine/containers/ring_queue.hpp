#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

/// A first-in first-out queue in one ring of slots that keeps its storage: it grows (doubling)
/// only when full and never shrinks, so a queue cycled at a steady size allocates nothing
/// once it has grown. std::deque, used the same way, frees its front block and allocates a
/// new back block every few dozen items. Iteration runs oldest first. `T` must be default
/// constructible: a freed slot holds a default value, so nothing taken out stays held.
template <class T>
class RingQueue {
 public:
  using value_type = T;
  using size_type = std::size_t;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    reference operator*() const { return m_queue->At(m_index); }
    pointer operator->() const { return &m_queue->At(m_index); }
    const_iterator& operator++() {
      ++m_index;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++m_index;
      return before;
    }
    bool operator==(const const_iterator& other) const = default;

   private:
    friend class RingQueue;
    const_iterator(const RingQueue* queue, size_type index) : m_queue(queue), m_index(index) {}

    const RingQueue* m_queue = nullptr;
    size_type m_index = 0;
  };

  bool empty() const { return m_count == 0; }
  size_type size() const { return m_count; }
  /// Slots held; the queue allocates again only once `size()` reaches it.
  size_type capacity() const { return m_slots.size(); }

  const T& front() const { return m_slots[m_head]; }
  T& front() { return m_slots[m_head]; }

  /// Makes room for `capacity` items at least, so that filling up to it allocates nothing.
  void reserve(size_type capacity) {
    if (capacity > m_slots.size()) Relocate(capacity);
  }

  void push_back(T value) {
    if (m_count == m_slots.size()) Relocate(m_slots.empty() ? kFirstCapacity : m_slots.size() * 2);
    m_slots[Slot(m_count)] = std::move(value);
    ++m_count;
  }

  /// Drops the oldest item; the queue must not be empty.
  void pop_front() {
    m_slots[m_head] = T{};
    m_head = Slot(1);
    --m_count;
  }

  /// Empties the queue and keeps its slots.
  void clear() {
    for (size_type i = 0; i < m_count; ++i) m_slots[Slot(i)] = T{};
    m_head = 0;
    m_count = 0;
  }

  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, m_count); }

 private:
  static constexpr size_type kFirstCapacity = 8;

  // The slot of the item `offset` places after the oldest; offset < capacity.
  size_type Slot(size_type offset) const {
    const size_type slot = m_head + offset;
    return slot < m_slots.size() ? slot : slot - m_slots.size();
  }
  const T& At(size_type offset) const { return m_slots[Slot(offset)]; }

  // Moves the items, oldest first, to the start of a larger ring.
  void Relocate(size_type capacity) {
    std::vector<T> grown(capacity);
    for (size_type i = 0; i < m_count; ++i) grown[i] = std::move(m_slots[Slot(i)]);
    m_slots = std::move(grown);
    m_head = 0;
  }

  std::vector<T> m_slots;
  size_type m_head = 0;
  size_type m_count = 0;
};

}  // namespace engine
