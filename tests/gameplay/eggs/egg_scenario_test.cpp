#include <gtest/gtest.h>

#include <vector>

#include "core/device/haptics_utility.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/eggs/egg_collision_handler.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/eggs/ordered_egg_pool_manager_component.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::EggController;
using yolkrise::ObjectTag;
using yolkrise::testing::BirdStrip;

// The chicken lays its ordered eggs: they all come from the ordered pool.
yolkrise::PoolManagerComponent& LayingPool(BirdStrip& strip) {
  return *strip.World().FindObjectOfType<yolkrise::OrderedEggPoolManagerComponent>();
}

std::vector<engine::Ref<EggController>> LayStack(BirdStrip& strip, int eggs) {
  strip.Hold();
  strip.StepUntil([&] { return strip.Player().CurrentEggs().size() >= static_cast<std::size_t>(eggs); }, 3.0);
  strip.Release();
  strip.StepSeconds(0.3);
  return strip.Player().CurrentEggs();
}

TEST(EggScenario, EggsThatFallOffTheScreenGoBackToTheirPool) {
  BirdStrip strip;
  strip.Ground(-10.0f, 12.0f);  // then a gap without end
  strip.StartUp({0.0f, 0.46f});
  yolkrise::PoolManagerComponent& pool = LayingPool(strip);
  const int queued = pool.GetCurrentPoolCount();
  strip.StartGame();
  const auto stack = LayStack(strip, 2);
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_EQ(pool.ActiveObjectCount(), 2);

  int announced = 0;
  for (const auto& egg : stack) egg->WillRemoveEgg().Add([&](EggController&) { ++announced; });
  // Over the gap the stack falls; an egg more than 1.0 below the view goes back at once.
  const float bottom = strip.Camera().ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).y;
  ASSERT_TRUE(strip.StepUntil([&] { return stack[0]->IsRemoved(); }, 5.0));
  EXPECT_LT(stack[0]->GetTransform().Position().y, -100.0f);  // parked in the pool
  ASSERT_TRUE(strip.StepUntil([&] { return stack[1]->IsRemoved(); }, 1.0));
  EXPECT_GT(bottom, -2.0f);
  EXPECT_EQ(announced, 2);
  EXPECT_TRUE(strip.Player().CurrentEggs().empty());
  EXPECT_EQ(pool.ActiveObjectCount(), 0);
  EXPECT_EQ(pool.GetCurrentPoolCount(), queued);

  // The bird falls after them and dies once it is 3.0 below the view.
  ASSERT_TRUE(strip.StepUntil([&] { return strip.Player().IsDead(); }, 5.0));
  EXPECT_TRUE(yolkrise::GameStateUtility::IsInDeathState());
  EXPECT_LT(strip.BirdPosition().y, bottom - 3.0f);
}

TEST(EggScenario, AnEggRunningIntoSpikesBreaksAndGoesBackWhenItsBreakHasPlayedAndTheSpikesKillTheBird) {
  BirdStrip strip;
  strip.Ground(-10.0f, 100.0f);
  strip.Block("Spikes", {12.5f, 0.25f}, {1.0f, 0.5f}, ObjectTag::TerrainSpike);
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();
  strip.StepSeconds(1.2);
  const auto stack = LayStack(strip, 1);
  ASSERT_EQ(stack.size(), 1u);
  EggController& egg = *stack[0];

  ASSERT_TRUE(strip.StepUntil([&] { return egg.IsMovementLocked(); }, 3.0));  // broken on the spikes
  EXPECT_FALSE(egg.IsRemoved());  // its break effect is still playing
  EXPECT_TRUE(strip.StepUntil([&] { return egg.IsRemoved(); }, 0.4));
  EXPECT_TRUE(strip.Player().CurrentEggs().empty());
  // Without its egg the bird drops onto the spikes, which kill it.
  EXPECT_TRUE(strip.StepUntil([&] { return strip.Player().IsDead(); }, 1.0));
}

}  // namespace

namespace {

struct RecordingHaptics : yolkrise::IHaptics {
  int vibrations = 0;
  void Vibrate(int) override { ++vibrations; }
};

TEST(EggScenario, AfterTheLevelIsWonTheStackFallsThroughTheGroundAndEveryEggTurnsIntoACoin) {
  RecordingHaptics haptics;
  BirdStrip strip;
  strip.Ground(-10.0f, 100.0f);
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();
  const auto stack = LayStack(strip, 3);
  ASSERT_EQ(stack.size(), 3u);
  const int coins = yolkrise::AnalyticsGameDataService::AnalyticsGameData().CoinsEarnedInLevel;

  yolkrise::GameStateUtility::State = yolkrise::GameState::Win;  // the level end's doing
  yolkrise::HapticsUtility::Register(&haptics);
  strip.Player().HandleWinGame();
  EXPECT_FALSE(strip.Player().CanSpawnEggs);
  ASSERT_TRUE(strip.StepUntil([&] { return strip.Player().CurrentEggs().empty(); }, 3.0));
  for (const auto& egg : stack) EXPECT_TRUE(egg->IsRemoved());
  EXPECT_EQ(yolkrise::AnalyticsGameDataService::AnalyticsGameData().CoinsEarnedInLevel, coins + 3);
  // The eggs that land on the ground vibrate as they turn into coins, in the collision hook.
  EXPECT_GT(haptics.vibrations, 0);
  yolkrise::HapticsUtility::Register(nullptr);
}

TEST(EggScenario, ClassifyingALandingAfterTheWinNamesTheCoinAndVibratesNothing) {
  RecordingHaptics haptics;
  BirdStrip strip;
  engine::GameObject& ground = strip.Ground(-10.0f, 100.0f);
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();
  const auto stack = LayStack(strip, 1);
  ASSERT_EQ(stack.size(), 1u);
  const auto* handler = stack.front()->GetGameObject().GetComponent<yolkrise::EggCollisionHandler>();
  ASSERT_NE(handler, nullptr);
  engine::Collision2D landing;
  landing.otherCollider = ground.GetComponent<engine::Collider2D>();
  ASSERT_NE(landing.otherCollider, nullptr);
  landing.contactCount = 1;
  landing.contacts[0].normal = {0.0f, 1.0f};  // the ground is below the egg

  yolkrise::GameStateUtility::State = yolkrise::GameState::Win;
  yolkrise::HapticsUtility::Register(&haptics);
  EXPECT_EQ(handler->ClassifyCollision(landing), yolkrise::CollisionResult::EggFeverExplode);
  EXPECT_EQ(handler->ClassifyCollision(landing), yolkrise::CollisionResult::EggFeverExplode);
  EXPECT_EQ(haptics.vibrations, 0);
  yolkrise::HapticsUtility::Register(nullptr);
}

}  // namespace
