#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/runtime/delegate.hpp"

namespace vantrel::runtime {

/// A list of handlers raised together. A raise in progress walks the list it started with:
/// a handler added during a raise is first called by the next one, a removed handler still
/// by this one.
///
/// The list is kept in place (subscribing and unsubscribing reuse its storage, as the game
/// does for every egg and level piece); a handler removed while a raise runs is only marked
/// with the moment it went, and the marks are swept once the outermost raise is over.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  Event() = default;
  /// A copy holds the handlers subscribed now, and no raise of the original.
  Event(const Event& other) { CopySubscribed(other); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      Clear();
      CopySubscribed(other);
    }
    return *this;
  }
  ~Event() {
    if (!m_raising) return;
    // Destroyed by one of its own handlers: the raises in progress go on to their ends with
    // the list, which the outermost of them now keeps.
    Raising* outermost = m_raising;
    while (outermost->outer) outermost = outermost->outer;
    outermost->orphan = std::move(m_slots);
    for (Raising* r = m_raising; r; r = r->outer) {
      r->destroyed = true;
      r->slots = &outermost->orphan;
    }
  }

  void Add(Handler handler) {
    if (!handler) return;
    m_slots.push_back(Slot{std::move(handler), 0});
    ++m_subscribed;
  }

  /// Removes the most recent subscription of the handler; nothing when it has none.
  void Remove(const Handler& handler) {
    for (std::size_t i = m_slots.size(); i-- > 0;) {
      Slot& slot = m_slots[i];
      if (slot.removedAt != 0 || !(slot.handler == handler)) continue;
      --m_subscribed;
      if (m_raising)
        slot.removedAt = ++m_clock;
      else
        m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }

  bool HasSubscribers() const { return m_subscribed > 0; }
  /// Whether the handler has a subscription that has not been removed.
  bool IsSubscribed(const Handler& handler) const {
    for (const Slot& slot : m_slots)
      if (slot.removedAt == 0 && slot.handler == handler) return true;
    return false;
  }
  /// Drops every subscription; a raise in progress calls none of them from here on.
  void RemoveAll() { Clear(); }

  /// Calls every handler in subscription order; a handler that throws ends the raise.
  void Raise(Args... args) const {
    if (m_slots.empty()) return;
    Raising raising(*this);
    // Handlers added from here on sit past the end; those removed from here on are marked later.
    const std::size_t count = m_slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Slot& slot = (*raising.slots)[i];
      if (slot.removedAt != 0 && slot.removedAt < raising.startedAt) continue;
      // A copy: the list may grow and move while the handler runs.
      const Handler handler = slot.handler;
      handler(args...);
    }
  }

 private:
  struct Slot {
    Handler handler;
    std::uint64_t removedAt;  // 0 while subscribed
  };

  // One raise in progress, innermost first; sweeps the marked handlers when the last ends.
  struct Raising {
    const Event& event;
    Raising* outer;
    std::uint64_t startedAt;
    std::vector<Slot>* slots;
    bool destroyed = false;
    std::vector<Slot> orphan;  // the list of an event destroyed during this raise
    explicit Raising(const Event& e)
        : event(e), outer(e.m_raising), startedAt(++e.m_clock), slots(&e.m_slots) {
      e.m_raising = this;
    }
    ~Raising() {
      if (destroyed) return;
      event.m_raising = outer;
      if (!outer) std::erase_if(event.m_slots, [](const Slot& s) { return s.removedAt != 0; });
    }
    Raising(const Raising&) = delete;
    Raising& operator=(const Raising&) = delete;
  };

  void Clear() {
    if (m_raising) {
      for (Slot& slot : m_slots)
        if (slot.removedAt == 0) slot.removedAt = ++m_clock;
    } else {
      m_slots.clear();
    }
    m_subscribed = 0;
  }
  void CopySubscribed(const Event& other) {
    for (const Slot& slot : other.m_slots)
      if (slot.removedAt == 0) Add(slot.handler);
  }

  // Mutable because raising is const to callers: a raise only marks and sweeps its list.
  mutable std::vector<Slot> m_slots;
  mutable std::uint64_t m_clock = 0;
  mutable Raising* m_raising = nullptr;
  std::size_t m_subscribed = 0;
};

}  // namespace vantrel::runtime
