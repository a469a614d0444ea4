#pragma once

#include <cstdint>

namespace engine {

/// A small deterministic generator (SplitMix64): the same seed gives the same numbers on
/// every machine and library, which the standard distributions do not promise. Shakes and
/// camera noise draw from it so that runs and tests repeat exactly.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed = 0x59'4f'4c'4bULL) : m_state(seed) {}

  void Reseed(std::uint64_t seed) { m_state = seed; }
  std::uint64_t NextU64();
  std::uint32_t NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }
  /// Uniform in [0, 1).
  float NextFloat01();
  /// Uniform in [lo, hi).
  float Range(float lo, float hi) { return lo + (hi - lo) * NextFloat01(); }

 private:
  std::uint64_t m_state;
};

}  // namespace engine
