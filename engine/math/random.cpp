#include "engine/math/random.hpp"

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Value() {
  // An exact grid of 2^24 + 1 steps: every value is a float and 1 is reachable.
  constexpr std::uint32_t kSteps = 1u << 24;
  return static_cast<float>(std::uniform_int_distribution<std::uint32_t>(0, kSteps)(Generator())) /
         static_cast<float>(kSteps);
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
