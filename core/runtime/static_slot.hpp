#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace vantrel::runtime {

/// The process-wide list of the statics that hold game state, each with the way back to
/// its first value. A static joins it the first time it is written, so everything a run
/// changed can be put back (between tests) without a list of them kept by hand.
class StaticRegistry {
 public:
  using ResetFunction = void (*)(void* slot);

  static void Add(void* slot, ResetFunction reset);
  /// Puts every listed static back to its first value, in the order they joined.
  static void ResetAll();
  /// How many statics have joined so far.
  static std::size_t Count();
};

/// A static slot of game state: the owner that installs itself into a facade, an answer a
/// layer installs, a flag, an override, a value read from the configuration. It reads like
/// the value it holds and is written only by assignment, which lists it with
/// `StaticRegistry`; a slot of a constant-constructible value starts out as a constant, so it
/// is usable during static initialisation. For statics of static storage duration only: the
/// registry keeps its address.
template <class T>
class StaticSlot {
 public:
  constexpr StaticSlot() = default;
  constexpr explicit StaticSlot(T initial) : m_initial(initial), m_value(std::move(initial)) {}
  StaticSlot(const StaticSlot&) = delete;
  StaticSlot& operator=(const StaticSlot&) = delete;

  StaticSlot& operator=(T value) {
    if (!m_listed.exchange(true, std::memory_order_acq_rel)) StaticRegistry::Add(this, &ResetSlot);
    m_value = std::move(value);
    return *this;
  }

  operator const T&() const { return m_value; }  // NOLINT: implicit on purpose
  const T& Get() const { return m_value; }
  /// For a slot holding a pointer: the object it points at.
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return m_value;
  }

 private:
  static void ResetSlot(void* slot) {
    auto* self = static_cast<StaticSlot*>(slot);
    self->m_value = self->m_initial;
  }

  T m_initial{};
  T m_value{};
  std::atomic<bool> m_listed{false};
};

}  // namespace vantrel::runtime
