#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// Smooth one-dimensional gradient noise: a random slope at every whole number, blended in
/// between, so the value wanders without jumps. The same seed gives the same curve on every
/// machine. Used for camera shake.
class PerlinNoise {
 public:
  explicit PerlinNoise(std::uint64_t seed = 1);

  /// The curve at x: within [-1, 1], 0 at whole numbers; it repeats every 256 units.
  float At(float x) const;

 private:
  std::array<float, 256> m_slopes{};
};

}  // namespace engine
