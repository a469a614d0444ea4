#pragma once

#include "engine/statics/static_slot.hpp"

namespace engine {

/// The way back to launch of a file's statics that are more than one slot: atomics other
/// threads read, a cache behind its lock, a stand-in the platform layer keeps. The file keeps
/// one beside them, made with the function that resets them; it joins `StaticRegistry` when
/// it is made. For statics of static storage duration only: the registry keeps its address.
class StaticReset {
 public:
  explicit StaticReset(void (*reset)()) : m_reset(reset) { StaticRegistry::Add(this, &Run); }
  StaticReset(const StaticReset&) = delete;
  StaticReset& operator=(const StaticReset&) = delete;

 private:
  static void Run(void* self) { static_cast<StaticReset*>(self)->m_reset(); }

  void (*m_reset)();
};

}  // namespace engine
