/*
 * Checks the static quality switches in both of their states. With no manager registered they
 * answer from defaults, and with one registered they answer from its values. The frame rate is
 * applied to the running world's clock.
 */
#include "core/facades/quality_service.hpp"

#include <gtest/gtest.h>

#include "engine/loop/world.hpp"
#include "tests/support/quality_switches.hpp"

namespace yolkrise {
namespace {

TEST(QualityServiceDefaults, WithoutAManagerEveryEffectIsOnAtSixtyFramesPerSecond) {
  QualityService::Register(nullptr);
  EXPECT_TRUE(QualityService::ShowPlayerTrail());
  EXPECT_TRUE(QualityService::UseParallaxBackground());
  EXPECT_TRUE(QualityService::UseLevelThemeOverlay());
  EXPECT_TRUE(QualityService::ShowPlayerSmokeTrail());
  EXPECT_TRUE(QualityService::ShowEggSmokeTrail());
  EXPECT_TRUE(QualityService::ShowPlayerDeathEffect());
  EXPECT_TRUE(QualityService::ShowPlayerStartFlipAnimation());
  EXPECT_TRUE(QualityService::ShowSpeedParticles());

  engine::World world;
  // Starting from 30 proves that the 60 is set by the call and was not there already.
  world.GetTime().SetTargetFrameRate(30);
  QualityService::ApplyTargetFrameRate();
  EXPECT_EQ(world.GetTime().TargetFrameRate(), 60);
}

TEST(QualityServiceDefaults, ARegisteredManagerDecidesEachSwitch) {
  // Only two switches are turned off; the smoke trail keeps its initial value and shows that they
  // are answered separately.
  QualitySwitches low;
  low.UseParallaxBackground = false;
  low.ShowPlayerTrail = false;
  testing::ScopedQualitySwitches quality(low);
  EXPECT_FALSE(QualityService::UseParallaxBackground());
  EXPECT_FALSE(QualityService::ShowPlayerTrail());
  EXPECT_TRUE(QualityService::ShowPlayerSmokeTrail());
}

}  // namespace
}  // namespace yolkrise
