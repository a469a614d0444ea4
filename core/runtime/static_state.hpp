#pragma once

#include "core/runtime/static_slot.hpp"

namespace vantrel::runtime {

/// A static of game state that is more than one value: a list a facade collects, an event's
/// subscribers. It joins `StaticRegistry` when it is made, and the registry puts it back to
/// empty. For statics of static storage duration only: the registry keeps its address.
template <class T>
class StaticState {
 public:
  StaticState() { StaticRegistry::Add(this, &ResetState); }
  StaticState(const StaticState&) = delete;
  StaticState& operator=(const StaticState&) = delete;

  T& Get() { return m_value; }
  const T& Get() const { return m_value; }

 private:
  static void ResetState(void* state) { static_cast<StaticState*>(state)->m_value = T{}; }

  T m_value{};
};

}  // namespace vantrel::runtime
