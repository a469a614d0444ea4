#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's shared pseudo-random source. It is seeded once per run from the operating
/// system, so draws never repeat from one call to the next the way a generator re-seeded
/// from the clock would; tests fix the sequence with `InitState`.
/// @warning Main thread only.
class Random {
 public:
  Random() = delete;

  /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// A float in [0, 1] with both ends included.
  static float Value();
  /// Restarts the sequence from a seed.
  static void InitState(std::uint32_t seed);

 private:
  static std::mt19937& Generator();
};

}  // namespace engine
