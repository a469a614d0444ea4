#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/math/random.hpp"

namespace {

using engine::Random;

TEST(Random, RangeExcludesItsUpperBound) {
  Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    const int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST(Random, ValueStaysInTheClosedUnitRange) {
  for (int i = 0; i < 1000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

// 1 is one of 2^24 + 1 equally likely values, so the check replays a seed known to reach it
// within its first draws rather than drawing millions of times.
TEST(Random, ValueReachesItsUpperBound) {
  constexpr std::uint32_t kSeedReachingOne = 3406;
  constexpr int kDrawsBeforeOne = 1485;
  Random::InitState(kSeedReachingOne);
  for (int i = 0; i < kDrawsBeforeOne; ++i) ASSERT_LT(Random::Value(), 1.0f);
  EXPECT_EQ(Random::Value(), 1.0f);
}

TEST(Random, ASeedRepeatsItsSequence) {
  auto draw = [] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0, 1000));
    return out;
  };
  Random::InitState(99);
  const auto first = draw();
  Random::InitState(99);
  EXPECT_EQ(draw(), first);
}

}  // namespace
