/*
 * Builds a repeating noise curve from 256 seeded slopes, blending the lines through the whole
 * numbers on either side of x.
 */
#include "engine/math/perlin_noise.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/seeded_random.hpp"

namespace engine {

PerlinNoise::PerlinNoise(std::uint64_t seed) {
  SeededRandom random(seed);
  for (float& slope : m_slopes) slope = random.Range(-1.0f, 1.0f);
}

float PerlinNoise::At(float x) const {
  const float cell = std::floor(x);
  const float f = x - cell;
  // Masking wraps negative cells too: x = -0.25 gives cell -1, index 255 and f = 0.75, with slope
  // 0 as right neighbour.
  const auto i = static_cast<std::uint32_t>(static_cast<std::int64_t>(cell) & 255);
  const float a = m_slopes[i] * f;
  const float b = m_slopes[(i + 1) & 255] * (f - 1.0f);
  const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
  // With slopes within ±1 the blend stays within ±0.5; doubled to fill ±1.
  return std::clamp(2.0f * (a + (b - a) * fade), -1.0f, 1.0f);
}

}  // namespace engine
