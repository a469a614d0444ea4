#include "engine/math/seeded_random.hpp"

namespace engine {

std::uint64_t SeededRandom::NextU64() {
  std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

float SeededRandom::NextFloat01() {
  // 24 random bits: every value is exactly representable and below 1.
  return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace engine
