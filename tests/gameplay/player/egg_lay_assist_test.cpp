#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/player/egg_lay_assist.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/physics_builders.hpp"
#include "tests/support/presentation_world.hpp"
#include "tests/support/routine_host.hpp"

namespace {

using engine::Vec2;
using yolkrise::EggLayAssist;

// The bird as the assist sees it: its last egg, its tuning, and the eggs the assist lays.
class Bird : public yolkrise::IEggLayAssistHandler {
 public:
  explicit Bird(yolkrise::testing::RoutineHost& host) : m_host(host) {}
  float LastTimeEggWasLaid() const override { return lastEgg; }
  float EggLayAssistWindow() const override { return EggLayAssist::kDefaultWindow; }
  float EggLayAssistReset() const override { return EggLayAssist::kDefaultReset; }
  bool IsEggLayAssistEnabled() const override { return enabled; }
  engine::RoutineHandle SpawnEgg() override {
    ++eggs;
    return m_host.StartRoutine([]() -> engine::Routine { co_await engine::NextFrame(); }());
  }
  engine::RoutineHandle StartAssistRoutine(engine::Routine routine) override {
    return m_host.StartRoutine(std::move(routine));
  }

  float lastEgg = 0.0f;
  bool enabled = true;
  int eggs = 0;

 private:
  yolkrise::testing::RoutineHost& m_host;
};

// A main camera showing y from -5 to 5 around the origin, and a second of play behind.
class AssistWorld {
 public:
  AssistWorld() {
    engine::GameObject& camera = world.world.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().SetOrthographicSize(5.0f);
    world.Step(60);
  }
  void Terrain(Vec2 centre, Vec2 size) {
    auto& box = yolkrise::testing::MakeStaticBox(world.world, centre, size, "Terrain");
    box.GetGameObject().AddComponent<yolkrise::TaggedObject>().SetTag(yolkrise::ObjectTag::TerrainStatic);
    world.Step();  // the physics world knows it from the next step
  }
  // The player laid an egg `secondsAgo` before now.
  void EggLaid(float secondsAgo) {
    bird.lastEgg = static_cast<float>(world.world.GetTime().TimeSinceStart()) - secondsAgo;
  }

  yolkrise::testing::PresentationWorld world;
  yolkrise::testing::RoutineHost& host = world.world.CreateGameObject("Host").AddComponent<yolkrise::testing::RoutineHost>();
  Bird bird{host};
  EggLayAssist assist;
};

struct AssistCase {
  const char* name;
  float eggSecondsAgo;
  bool enabled;
  std::optional<Vec2> terrainCentre;  // a 0.5 x 0.2 block
  float birdY;
  bool assists;
};

class EggLayAssistCases : public ::testing::TestWithParam<AssistCase> {};

TEST_P(EggLayAssistCases, LaysOneMoreEggOnlyJustAfterThePlayersEggWithRoomAboveAndInView) {
  const AssistCase& c = GetParam();
  AssistWorld t;
  if (c.terrainCentre) t.Terrain(*c.terrainCentre, {0.5f, 0.2f});
  t.bird.enabled = c.enabled;
  t.assist.Init(&t.bird);
  t.EggLaid(c.eggSecondsAgo);

  EXPECT_EQ(t.assist.Assist({0.0f, c.birdY, 0.0f}), c.assists);
  EXPECT_EQ(t.bird.eggs, c.assists ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EggLayAssistCases,
    ::testing::Values(AssistCase{"WithinTheWindow", 0.2f, true, std::nullopt, 0.0f, true},
                      AssistCase{"AtTheEndOfTheWindow", 0.25f, true, std::nullopt, 0.0f, false},
                      AssistCase{"TheBirdSaysOff", 0.2f, false, std::nullopt, 0.0f, false},
                      AssistCase{"TerrainJustAboveTheBird", 0.2f, true, Vec2{0.0f, 0.9f}, 0.0f, false},
                      AssistCase{"TerrainAboveTheWayAhead", 0.2f, true, Vec2{1.0f, 1.9f}, 0.0f, false},
                      AssistCase{"TerrainFurtherUpLeavesRoom", 0.2f, true, Vec2{0.0f, 1.5f}, 0.0f, true},
                      AssistCase{"AssistPointAboveTheView", 0.2f, true, std::nullopt, 4.5f, false}),
    [](const auto& info) { return info.param.name; });

TEST(EggLayAssistCooldown, ASecondHitWithinTheResetIsNotAssistedAndOneAfterItIs) {
  AssistWorld t;
  t.assist.Init(&t.bird);
  t.EggLaid(0.1f);
  ASSERT_TRUE(t.assist.Assist({}));
  EXPECT_FALSE(t.assist.IsReady());
  t.world.Step(30);  // half the reset
  t.EggLaid(0.1f);
  EXPECT_FALSE(t.assist.Assist({}));
  t.world.Step(31);
  EXPECT_TRUE(t.assist.IsReady());
  t.EggLaid(0.1f);
  EXPECT_TRUE(t.assist.Assist({}));
  EXPECT_EQ(t.bird.eggs, 2);

  // Without its bird the assist never fires, ready or not.
  t.world.Step(61);
  t.assist.Deinit();
  EXPECT_FALSE(t.assist.Assist({}));
}

// The real bird lays an egg 0.1 s before it would run into a wall too high for one egg:
// the assist lays the second egg at once, well within the egg interval of the held control,
// and the bird clears the wall.
TEST(EggLayAssistOnTheBird, TheAssistLaysWithinTheEggIntervalOfThePlayersEgg) {
  yolkrise::testing::BirdStrip strip([](yolkrise::SharedAppConfig& config) { config.EnableFeatures.EggLayAssist = true; });
  strip.Ground(-10.0f, 40.0f);
  constexpr float kWallLeft = 8.0f;
  strip.Block("Wall", {kWallLeft + 1.0f, 0.75f}, {2.0f, 1.5f});
  strip.StartUp({0.0f, 0.46f});
  std::vector<double> laidAt;
  strip.Player().EggLaid().Add([&] { laidAt.push_back(strip.Now()); });
  strip.StartGame();
  ASSERT_TRUE(strip.StepUntil([&] { return strip.BirdPosition().x + 0.45f >= kWallLeft - 0.5f; }, 5.0));
  strip.Hold();
  strip.Step();
  strip.Release();
  strip.StepSeconds(1.5);

  ASSERT_EQ(laidAt.size(), 2u);
  EXPECT_LT(laidAt[1] - laidAt[0], strip.Player().EggSpawnInterval);
  EXPECT_FALSE(strip.Player().IsDead());
  EXPECT_GT(strip.BirdPosition().x, kWallLeft + 2.0f);
}

}  // namespace
