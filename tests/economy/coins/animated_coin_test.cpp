/*
 * Drives the flying-coin facade against a full game session stepped by hand. The fixture brings
 * the session to the game scene, then registers a sound recorder and quality switches over what
 * the scenes set up, and finds the coin pool. A burst call returns its time estimate at once,
 * while the coins leave the pool in later frames, so the tests step the game and then compare the
 * number of active coins with the sounds recorded. The last test also renders a burst and looks at
 * coin positions and pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/sound_service.hpp"
#include "economy/coins/animated_coin.hpp"
#include "economy/coins/animated_coin_pool_manager_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/quality_switches.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::AnimatedCoin;
using yolkrise::AnimatedCoinManager;
using yolkrise::AnimatedCoinPoolManagerComponent;

struct RecordedSounds : yolkrise::ISoundManager {
  bool ContainsKey(std::string_view) const override { return true; }
  // Key and volume are joined into one string, so a single comparison checks both. std::to_string
  // writes six decimals: 0.75 becomes "0.750000".
  void PlaySFX(std::string_view key, float volume) override { played.push_back(std::string(key) + " " + std::to_string(volume)); }
  void ResetBGMToMainBGM(float) override {}
  std::vector<std::string> played;
};

// The game on the game scene's title, with its flying coins, the sounds recorded.
class AnimatedCoinTest : public ::testing::Test {
 protected:
  AnimatedCoinTest() {
    started = game.StepUntilScene("GameScene", 10.0);
    yolkrise::SoundService::Register(&sounds);
    yolkrise::QualityService::Register(&quality);  // over the start scene's quality manager
    if (engine::GameObject* object = game.World().FindGameObject("AnimatedCoinPool"))
      pool = object->GetComponent<AnimatedCoinPoolManagerComponent>();
  }
  // The recorder is withdrawn here, before the members are destroyed, so the session closes down
  // without a pointer to it.
  ~AnimatedCoinTest() override { yolkrise::SoundService::Register(nullptr); }

  static engine::Vec3 Bird() { return yolkrise::GameplayManagerComponent::Instance()->PlayerPosition(); }
  /// The coins out of the pool now.
  int Flying() const { return pool->ActiveObjectCount(); }
  // Pooled objects stay in the list when they are not in use, so being active is what marks a coin
  // as flying.
  std::vector<AnimatedCoin*> FlyingCoins() const {
    std::vector<AnimatedCoin*> coins;
    for (const auto& object : pool->AllObjects())
      if (object && object->GetGameObject().ActiveSelf()) coins.push_back(object->GetComponent<AnimatedCoin>());
    return coins;
  }

  // `quality` and `sounds` are declared before `game`, so they are destroyed after it and outlive
  // the session that uses them.
  yolkrise::testing::ScopedQualitySwitches quality;
  RecordedSounds sounds;
  yolkrise::testing::GameSession game;
  bool started = false;
  AnimatedCoinPoolManagerComponent* pool = nullptr;
};

TEST_F(AnimatedCoinTest, AMassBurstReportsItsSpreadAndTheFlightEstimate) {
  ASSERT_TRUE(started);
  ASSERT_NE(pool, nullptr);
  const float estimate = AnimatedCoinManager::GetCoinAnimationTime(Bird());
  EXPECT_GT(estimate, 0.0f);
  // The result is the delay, plus the gaps between launches, plus one flight. One coin has no gap;
  // ten have nine gaps of 0.1 s, so 0.5 + 0.9 = 1.4; fifty have 49 gaps of 0.02 s.
  EXPECT_NEAR(AnimatedCoinManager::AnimateMassCoin(1, 0.5f), 0.5f + estimate, 1e-4f);
  EXPECT_NEAR(AnimatedCoinManager::AnimateMassCoin(10, 0.5f), 1.4f + estimate, 1e-4f);
  EXPECT_NEAR(AnimatedCoinManager::AnimateMassCoinWithPosition(50, Bird(), 0.0f), 49 * 0.02f + estimate, 1e-4f);
  EXPECT_EQ(Flying(), 0);  // all wait for their moment

  // No coins: nothing launches, and only the delay is reported (no division by zero).
  EXPECT_FLOAT_EQ(AnimatedCoinManager::AnimateMassCoin(0, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(AnimatedCoinManager::AnimateMassCoinWithPosition(0, Bird(), 0.25f), 0.25f);
}

TEST_F(AnimatedCoinTest, TwentyCoinsLeaveAFiftiethOfASecondApartPlayTheirSoundAndGoBack) {
  ASSERT_TRUE(started);
  // Twenty coins leave 0.05 s apart, the last at 0.95 s.
  AnimatedCoinManager::AnimateMassCoin(20, 0.0f);
  game.Step();
  EXPECT_EQ(Flying(), 1);
  game.StepSeconds(0.1);
  EXPECT_EQ(Flying(), 3);  // at 0, 0.05 and 0.1 s
  game.StepSeconds(0.9);
  // After one second all have been launched but some may have landed. A landed coin has played one
  // sound, so the two counts together make 20.
  EXPECT_EQ(Flying() + static_cast<int>(sounds.played.size()), 20);
  game.StepSeconds(3.0);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(sounds.played, std::vector<std::string>(20, "SFX_InGame_Coin 0.750000"));
  // The free count equals the number of pooled objects, so no coin was lost or returned twice.
  EXPECT_EQ(pool->GetCurrentPoolCount(), static_cast<int>(pool->AllObjects().size()));
}

TEST_F(AnimatedCoinTest, WithTrailsOffTheCoinsFlyWithoutTheirTrail) {
  ASSERT_TRUE(started);
  quality.Set().ShowAnimatedCoinTrail = false;
  AnimatedCoinManager::AnimateCoin(Bird());
  game.StepSeconds(0.2);
  const auto coins = FlyingCoins();
  ASSERT_EQ(coins.size(), 1u);
  const auto* trail = coins[0]->GetComponent<engine::TrailRenderer>();
  EXPECT_FALSE(trail->Enabled());
  // The switch is read when a coin is launched. The first coin, still in the air, keeps its trail
  // off while the second gets one.
  quality.Set().ShowAnimatedCoinTrail = true;
  AnimatedCoinManager::AnimateCoin(Bird());
  game.Step();
  for (AnimatedCoin* coin : FlyingCoins()) EXPECT_EQ(coin->GetComponent<engine::TrailRenderer>()->Enabled(), coin != coins[0]);
}

TEST_F(AnimatedCoinTest, CachedCoinsAreReplacedAndFlownOnce) {
  ASSERT_TRUE(started);
  EXPECT_FALSE(AnimatedCoinManager::TryAnimatingCacheCoins(0.0f));
  // A second call replaces the cached count instead of adding to it: 4 then 2 leaves 2, not 6.
  AnimatedCoinManager::AddCacheAnimation(4);
  AnimatedCoinManager::AddCacheAnimation(2);
  EXPECT_EQ(AnimatedCoinManager::CachedCoinCount(), 2);
  EXPECT_TRUE(AnimatedCoinManager::TryAnimatingCacheCoins(0.0f));
  EXPECT_EQ(AnimatedCoinManager::CachedCoinCount(), 0);
  EXPECT_FALSE(AnimatedCoinManager::TryAnimatingCacheCoins(0.0f));
  // Both coins are out within 0.15 s, so a small burst is not stretched over a whole second; that
  // would put the two 0.5 s apart.
  game.StepSeconds(0.15);
  EXPECT_EQ(Flying(), 2);
}

TEST_F(AnimatedCoinTest, ACoinWithoutACounterToFlyToGoesBackAtOnce) {
  ASSERT_TRUE(started);
  engine::GameObject* counter = game.World().FindGameObjectWithTag("AnimatedCoinDestination");
  ASSERT_NE(counter, nullptr);
  counter->SetActive(false);
  AnimatedCoinManager::AnimateCoin(Bird());
  game.Step(2);
  EXPECT_EQ(Flying(), 0);
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(AnimatedCoinTest, AScreenshotOfATenCoinBurstShowsCoinsWithTrailsBetweenTheBirdAndTheCounter) {
  ASSERT_TRUE(started);
  engine::RenderSystem& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  game.Input().PressKey(engine::KeyCode::Space);  // the run starts and the bird sets off
  game.Step();
  game.Input().ReleaseKey(engine::KeyCode::Space);
  game.StepSeconds(1.0);
  AnimatedCoinManager::AnimateMassCoin(10, 0.0f);
  // With gaps of 0.1 s, the launches at 0, 0.1 and 0.2 s have surely happened by now, hence at
  // least three coins below.
  game.StepSeconds(0.3);
  const yolkrise::testing::TempDir dir;
  const auto file = dir.Path() / "coin_burst.png";
  ASSERT_TRUE(render.SaveScreenshot(file));
  if (const char* keep = std::getenv("YOLKRISE_KEEP_SCREENSHOT")) std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
  const auto png = yolkrise::testing::PngImage::Load(file);
  ASSERT_TRUE(png);

  // Coins in flight lie on the segment from the bird to the counter, with their trails behind.
  const auto coins = FlyingCoins();
  ASSERT_GE(coins.size(), 3u);
  const engine::Vec3 bird = Bird();
  const engine::Vec3 counter = game.World().FindGameObjectWithTag("AnimatedCoinDestination")->GetTransform().Position();
  for (AnimatedCoin* coin : coins) {
    const engine::Vec3 at = coin->GetTransform().Position();
    // The two distances add up to the direct one just when the point lies on the segment. The 0.5
    // leaves room for a small offset.
    EXPECT_LT(engine::Vec3::Distance(bird, at) + engine::Vec3::Distance(at, counter), engine::Vec3::Distance(bird, counter) + 0.5f);
    EXPECT_GT(coin->GetComponent<engine::TrailRenderer>()->PositionCount(), 1u);
  }
  int gold = 0;
  for (int y = 0; y < png->Height(); ++y)
    for (int x = 0; x < png->Width(); ++x)
      if (png->Near(x, y, {255, 199, 13, 255}, 24)) ++gold;
  EXPECT_GT(gold, 2000);  // the coins, their trails and the counter
}

}  // namespace
