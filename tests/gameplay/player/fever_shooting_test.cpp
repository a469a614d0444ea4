#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/physics/rigidbody2d.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/levels/level_base_script.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"

namespace {

using yolkrise::BulletController;
using yolkrise::FeverModeUtility;
using yolkrise::GameFlowManager;
using yolkrise::GameType;
using yolkrise::PlayerController;
using yolkrise::testing::BirdStrip;

// A bullet as it was first seen in flight: the frame's time, its height against the bird,
// its vertical speed and its rotation.
struct Shot {
  double time;
  float height;
  float verticalSpeed;
  float rotation;
};

// Steps frame by frame and notes every bullet that came out of the pool since the last frame.
// The heights are exact only while the bird stands still or the bullet flies level.
class ShotRecorder {
 public:
  explicit ShotRecorder(BirdStrip& strip) : m_strip(strip) {}

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      m_strip.Step();
      std::set<int> flying;
      for (BulletController* bullet : m_strip.World().FindObjectsOfType<BulletController>()) {
        if (!bullet->Enabled()) continue;
        flying.insert(bullet->GetInstanceId());
        if (m_flying.contains(bullet->GetInstanceId())) continue;
        const auto* body = bullet->GetGameObject().GetComponent<engine::Rigidbody2D>();
        // Back to the height of the spawn: the distance flown to the right tells for how long
        // the bullet has flown (a bullet starts at the bird's x and flies right at 10 a second).
        const engine::Vec2 bird = m_strip.BirdPosition();
        const float flown = (body->Position().x - bird.x) / body->Velocity().x;
        const float height = body->Position().y - body->Velocity().y * flown - bird.y;
        shots.push_back({m_strip.Now(), height, body->Velocity().y, body->Rotation()});
      }
      m_flying = std::move(flying);
    }
  }

  std::vector<Shot> shots;

 private:
  BirdStrip& m_strip;
  std::set<int> m_flying;
};

struct VolleyCase {
  int tier;
  bool spread;
  std::vector<Shot> volley;  // time unused: the heights, speeds and rotations of one volley, lowest first
};

class FeverVolleys : public ::testing::TestWithParam<VolleyCase> {};

// Fever mode started once per tier climbs a tier each time; the volley of tier n has n
// bullets centred on the bird, 2 x 0.215 apart, the outer two angled in spread mode.
TEST_P(FeverVolleys, FeverModeFiresVolleysOfItsTierEveryBulletSpawnInterval) {
  const VolleyCase& c = GetParam();
  BirdStrip strip([&](yolkrise::SharedAppConfig& config) { config.EnableFeatures.SpreadShootyMode = c.spread; });
  strip.Ground(-10.0f, 10.0f);
  strip.StartUp({0.0f, 0.46f});
  // The tier climbs with each activation; the shots of the lower tiers fly out of the view.
  for (int t = 1; t < c.tier; ++t) {
    FeverModeUtility::ActivateFeverModeDirectly();
    FeverModeUtility::StopFeverMode();
  }
  strip.StepSeconds(2.0);
  ShotRecorder recorder(strip);
  recorder.Step(1);
  ASSERT_TRUE(recorder.shots.empty());
  FeverModeUtility::ActivateFeverModeDirectly();
  ASSERT_EQ(FeverModeUtility::CurrentFeverModeTier().FeverModeTier, c.tier);
  recorder.Step(40);

  const PlayerController& player = strip.Player();
  const std::size_t count = c.volley.size();
  ASSERT_GE(recorder.shots.size(), 3 * count);
  for (std::size_t v = 0; v < 3; ++v) {
    for (std::size_t i = 0; i < count; ++i) {
      const Shot& shot = recorder.shots[v * count + i];
      const Shot& want = c.volley[i];
      EXPECT_EQ(shot.time, recorder.shots[v * count].time) << "volley " << v << " bullet " << i;
      EXPECT_NEAR(shot.height, want.height, 1e-3f) << "volley " << v << " bullet " << i;
      EXPECT_FLOAT_EQ(shot.verticalSpeed, want.verticalSpeed);
      EXPECT_FLOAT_EQ(shot.rotation, want.rotation);
    }
    if (v > 0) {
      const double gap = recorder.shots[v * count].time - recorder.shots[(v - 1) * count].time;
      EXPECT_NEAR(gap, player.BulletSpawnInterval, BirdStrip::kFrame);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tiers, FeverVolleys,
                         ::testing::Values(VolleyCase{1, true, {{0, 0.0f, 0.0f, 0.0f}}},
                                           VolleyCase{2, false, {{0, -0.215f, 0.0f, 0.0f}, {0, 0.215f, 0.0f, 0.0f}}},
                                           VolleyCase{2, true, {{0, -0.215f, -5.0f, -20.0f}, {0, 0.215f, 5.0f, 20.0f}}},
                                           VolleyCase{3, true,
                                                      {{0, -0.43f, -5.0f, -20.0f},
                                                       {0, 0.0f, 0.0f, 0.0f},
                                                       {0, 0.43f, 5.0f, 20.0f}}}));

TEST(FeverShooting, TheEndOfFeverModeStopsTheVolleys) {
  BirdStrip strip;
  strip.Ground(-10.0f, 10.0f);
  strip.StartUp({0.0f, 0.46f});
  FeverModeUtility::ActivateFeverModeDirectly();
  ShotRecorder recorder(strip);
  recorder.Step(30);
  ASSERT_FALSE(recorder.shots.empty());
  EXPECT_TRUE(strip.Player().IsShooting());

  FeverModeUtility::StopFeverMode();
  const std::size_t fired = recorder.shots.size();
  recorder.Step(60);
  EXPECT_EQ(recorder.shots.size(), fired);
  EXPECT_FALSE(strip.Player().IsShooting());
}

struct StartingStateCase {
  GameType type;
  bool forced;
  bool shoots;
};

class PlayerStartingState : public ::testing::TestWithParam<StartingStateCase> {};

// The mini-game's run shoots single bullets from the frame it starts, without fever mode:
// the game flow's start asks the bird for its starting state in a mini-game, and its level
// load does for a run it forces to shoot.
TEST_P(PlayerStartingState, AMiniGameRunShootsFromItsFirstFrame) {
  const StartingStateCase& c = GetParam();
  BirdStrip strip;
  strip.Ground(-10.0f, 100.0f);
  strip.StartUp({0.0f, 0.46f});
  const GameType before = GameFlowManager::CurrentGameType();
  GameFlowManager::SetGameType(c.type);
  strip.Player().ForceShootBullets = c.forced;
  if (c.forced) {
    GameFlowManager::HandleLevelLoaded(*strip.World().FindGameObject("Level")->GetComponent<yolkrise::LevelBaseScript>());
    yolkrise::InputUtility::EnableInput(true);  // what the screen transition does when it has finished
  }
  strip.StartGame();

  ShotRecorder recorder(strip);
  recorder.Step(1);
  EXPECT_EQ(!recorder.shots.empty(), c.shoots);
  if (c.shoots) {
    EXPECT_EQ(recorder.shots.size(), 1u);
    EXPECT_NEAR(recorder.shots[0].height, 0.0f, 1e-3f);
  }
  recorder.Step(30);
  EXPECT_EQ(recorder.shots.size(), c.shoots ? 3u : 0u);
  GameFlowManager::SetGameType(before);
}

INSTANTIATE_TEST_SUITE_P(GameTypes, PlayerStartingState,
                         ::testing::Values(StartingStateCase{GameType::MiniGame, false, true},
                                           StartingStateCase{GameType::Normal, true, true},
                                           StartingStateCase{GameType::Normal, false, false}));

}  // namespace
