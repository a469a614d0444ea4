#include <gtest/gtest.h>

#include "engine/render/trail_renderer.hpp"
#include "gameplay/camera/trail_renderer_component.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/player/player_trail_handler.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/quality_switches.hpp"

namespace {

// The trail of the shipped skin, found once the skin has loaded, shows while the bird flies.
TEST(PlayerTrail, TheSkinsTrailShowsFromTheStartOfARunUntilTheBodyIsResetAndOnlyWithQualityAllowingIt) {
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    yolkrise::testing::ScopedQualitySwitches quality;
    quality.Set().ShowPlayerTrail = allowed;
    yolkrise::testing::BirdStrip strip;
    strip.Ground(-10.0f, 100.0f);
    strip.StartUp({0.0f, 0.46f});
    yolkrise::PlayerController& bird = strip.Player();
    yolkrise::TrailRendererComponent* trail = bird.TrailHandler->Trail();
    ASSERT_NE(trail, nullptr);
    const engine::GameObject* skin = bird.DisplayComponent->CurrentDisplay();
    EXPECT_TRUE(trail->GetTransform().IsChildOf(skin->GetTransform()));  // inside the loaded skin
    const engine::TrailRenderer& renderer = *trail->GetComponent<engine::TrailRenderer>();

    strip.StartGame();
    strip.StepSeconds(0.5);
    EXPECT_EQ(renderer.Enabled(), allowed);
    if (allowed) {
      EXPECT_GT(renderer.PositionCount(), 1u);  // it draws behind the flying bird
    }

    bird.HandlePlayerWillRevive();  // resets the body
    EXPECT_FALSE(renderer.Enabled());
  }
}

}  // namespace
