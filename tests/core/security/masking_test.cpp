/*
 * Starts the security component in a fresh world and checks the multiplier it draws, then checks
 * that masked integers hold their value times that multiplier. Tests configure a range through
 * StartSecurity, then read the result from the component, the static helper or a MaskedInt. The
 * drawn multiplier lasts only as long as the world that owns the component.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/security/masked_int.hpp"
#include "core/security/security_helper.hpp"
#include "core/security/security_manager_component.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/random.hpp"

namespace {

using yolkrise::MaskedInt;
using yolkrise::SecurityHelper;
using yolkrise::SecurityManagerComponent;

// Runs the component's start-up step the way the game manager does.
SecurityManagerComponent& StartSecurity(engine::World& world, int low, int high) {
  auto& security = world.CreateGameObject("GameManager").AddComponent<SecurityManagerComponent>();
  security._MinRandomRange = low;
  security._MaxRandomRange = high;
  // The range has to be set before this call, because the draw happens inside it: the tests read
  // the multiplier without stepping the world.
  security.StartRoutine(security.InitialiseComponent());
  return security;
}

TEST(SecurityHelper, TheMultiplierIsOneUntilAManagerHasDrawn) {
  EXPECT_EQ(SecurityHelper::RandomMultiplier(), 1);
  {
    engine::World world;
    StartSecurity(world, 5, 6);
    EXPECT_EQ(SecurityHelper::RandomMultiplier(), 5);
  }
  EXPECT_EQ(SecurityHelper::RandomMultiplier(), 1);  // its object is gone
}

TEST(SecurityHelper, DrawsFromTheConfiguredRangeAndNeverBelowOne) {
  // A fixed seed keeps the twenty draws per range repeatable.
  engine::Random::InitState(7);
  const struct {
    int low, high, min, max;
  } cases[] = {
      {9, 10, 9, 9},      // a range of one value
      {3, 8, 3, 7},       // the upper bound is excluded
      {0, 1, 1, 1},       // 0 would divide by zero
      {-5, -1, 1, 1},     // so would negatives
      {20, 4, 20, 20},    // an empty range gives its lower bound
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 20; ++i) {
      engine::World world;
      const int drawn = StartSecurity(world, c.low, c.high).RandomMultilpier();
      EXPECT_GE(drawn, c.min) << c.low << ".." << c.high;
      EXPECT_LE(drawn, c.max) << c.low << ".." << c.high;
    }
  }
}

TEST(MaskedInt, ReadsBackThePlainValueWhileMemoryHoldsTheMaskedOne) {
  for (const int multiplier : {1, 2, 97, 999, std::numeric_limits<int>::max()}) {
    engine::World world;
    // Equal bounds form an empty range, which gives its lower bound, so the multiplier is known
    // exactly.
    StartSecurity(world, multiplier, multiplier);
    for (const int value : {0, 250, -3, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
      const MaskedInt masked(value);
      EXPECT_EQ(masked.Get(), value) << multiplier;
      // Widened before multiplying: the largest int squared is about 4.6e18, which fits 64 bits
      // but not 32.
      EXPECT_EQ(masked.Masked(), static_cast<std::int64_t>(value) * multiplier);
    }
  }
}

}  // namespace
