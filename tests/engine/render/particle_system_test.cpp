#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/math/gradient.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_build.hpp"
#include "engine/serialization/json_codec.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Color;
using engine::ParticleSystem;

constexpr double kFrame = 1.0 / 64;

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    fx = &world.CreateGameObject("EggBreak").AddComponent<ParticleSystem>();
    fx->SetStoppedCallback([this] { ++stops; });
  }
  void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) world.Step(kFrame);
  }
  int stops = 0;
  engine::World world;
  ParticleSystem* fx = nullptr;
};

TEST_F(Particles, ASingleBurstPlaysOnceAndReportsItsStopWhenTheLastParticleIsGone) {
  fx->SetLooping(false);
  fx->SetDuration(0.5f);
  fx->SetRateOverTime(0.0f);
  fx->SetBursts({{0.0f, 12}});
  fx->SetStartLifetime(1.0f, 1.0f);
  EXPECT_FALSE(fx->IsPlaying());
  fx->Play();
  world.Step(kFrame);
  EXPECT_EQ(fx->ParticleCount(), 12);
  EXPECT_TRUE(fx->IsEmitting());
  StepSeconds(0.5);
  EXPECT_FALSE(fx->IsEmitting());
  EXPECT_TRUE(fx->IsPlaying());  // its particles are still out
  EXPECT_EQ(stops, 0);
  StepSeconds(0.5);
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsAlive());
  EXPECT_EQ(stops, 1);
  StepSeconds(1.0);
  EXPECT_EQ(stops, 1);
}

TEST_F(Particles, ALoopingSystemEmitsAtItsRateUntilStopped) {
  fx->SetRateOverTime(8.0f);
  fx->SetStartLifetime(0.5f, 0.5f);
  fx->Play();
  StepSeconds(3.0);
  EXPECT_TRUE(fx->IsEmitting());
  EXPECT_EQ(fx->ParticleCount(), 4);  // one every eighth of a second, each lives half a second
  fx->Stop();
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_FALSE(fx->IsEmitting());
  EXPECT_TRUE(fx->IsAlive());
  world.Step(kFrame);
  EXPECT_GT(fx->ParticleCount(), 0);  // the ones out live on
  StepSeconds(0.5);
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_EQ(stops, 1);
}

TEST_F(Particles, StopWithClearEndsAtOnceAndPauseFreezes) {
  fx->SetBursts({{0.0f, 5}});
  fx->SetRateOverTime(0.0f);
  fx->SetStartSpeed(4.0f, 4.0f);
  fx->SetStartLifetime(2.0f, 2.0f);
  fx->Play();
  world.Step(kFrame);
  world.Step(kFrame);
  const engine::Bounds moving = fx->GetBounds();
  fx->Pause();
  EXPECT_TRUE(fx->IsPaused());
  EXPECT_FALSE(fx->IsEmitting());
  StepSeconds(0.5);
  EXPECT_EQ(fx->GetBounds(), moving);
  fx->Play();
  world.Step(kFrame);
  EXPECT_NE(fx->GetBounds(), moving);
  fx->Stop(true);
  EXPECT_EQ(fx->ParticleCount(), 0);
  world.Step(kFrame);
  EXPECT_EQ(stops, 1);
  fx->Stop(true);
  world.Step(kFrame);
  EXPECT_EQ(stops, 1);  // stopping a stopped system reports nothing
}

TEST_F(Particles, ParticlesFlyOutAndFallWithGravity) {
  fx->SetBursts({{0.0f, 1}});
  fx->SetRateOverTime(0.0f);
  fx->SetSpreadAngle(0.0f);  // straight up
  fx->SetStartSpeed(5.0f, 5.0f);
  fx->SetStartLifetime(5.0f, 5.0f);
  fx->SetStartSize(0.0f, 0.0f);
  fx->SetGravityModifier(1.0f);
  fx->Play();
  world.Step(kFrame);
  float highest = -1.0f;
  for (int i = 0; i < 128; ++i) {
    world.Step(kFrame);
    highest = std::max(highest, fx->GetBounds().center.y);
  }
  EXPECT_NEAR(fx->GetBounds().center.x, 0.0f, 1e-4f);
  EXPECT_NEAR(highest, 5.0f * 5.0f / (2.0f * 9.81f), 0.1f);  // the top of the throw
  EXPECT_LT(fx->GetBounds().center.y, 0.0f);                  // two seconds later it is below
}

TEST_F(Particles, TheSameSeedScattersTheSameWay) {
  auto scatter = [this](std::uint64_t seed) {
    fx->Stop(true);
    world.Step(kFrame);
    fx->SetRandomSeed(seed);
    fx->SetShapeRadius(2.0f);
    fx->SetSpreadAngle(360.0f);
    fx->SetBursts({{0.0f, 20}});
    fx->Play();
    world.Step(kFrame);
    world.Step(kFrame);
    return fx->GetBounds();
  };
  EXPECT_EQ(scatter(3), scatter(3));
  EXPECT_NE(scatter(3), scatter(4));
}

// Scene data naming an effect file: a burst effect with nonsense values, brought into range
// when the system wakes instead of emitting forever or nothing; a system switched off forgets
// its particles, and one that plays on awake bursts afresh each time it is switched on.
class ParticleSceneData : public ::testing::Test {
 protected:
  ParticleSceneData() { engine::RegisterComponents(registry); }
  ParticleSystem* Build(const std::string& effectText) {
    yolkrise::testing::WriteTextFile(dir.Path() / "effects" / "Burst.json", effectText);
    engine::SceneBuild build(world, registry);
    build.AddScene(*engine::serialization::ParseJson(R"({"objects": [{"name": "Burst", "components": [{"type": "ParticleSystem",
      "fields": {"Effect": {"asset": "effects/Burst"}, "PlayOnAwake": true, "SortingOrder": 7}}]}]})"),
                   "burst scene");
    build.Finish();
    return world.FindGameObject("Burst")->GetComponent<ParticleSystem>();
  }
  yolkrise::testing::TempDir dir;
  yolkrise::testing::ScopedResourcesRoot root{dir.Path()};
  engine::ComponentRegistry registry;
  engine::World world;
};

TEST_F(ParticleSceneData, AnEffectFileWithOutOfRangeValuesPlaysOnceAndAgainEachTimeItIsSwitchedOn) {
  ParticleSystem* fx = Build(R"({"Duration": 0, "Looping": false, "RateOverTime": -5, "MaxParticles": 8,
    "Bursts": [{"Time": 0, "Count": 12}], "StartLifetime": {"Min": 0.5, "Max": -1},
    "StartSize": {"Min": -2, "Max": 0.2}, "Shape": "SoftDisc", "Drag": 7})");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->SortingOrder(), 7);
  EXPECT_EQ(fx->Effect().shape, engine::ParticleShape::SoftDisc);
  EXPECT_EQ(fx->Effect().drag, 1.0f);
  int stops = 0;
  fx->SetStoppedCallback([&] { ++stops; });
  ASSERT_TRUE(fx->IsPlaying());
  world.Step(kFrame);
  EXPECT_EQ(fx->ParticleCount(), 8);  // the burst, capped at the maximum
  // The lifetime range became 0..0.5 and the cycle a whole second: all over within it.
  for (int i = 0; i < 70; ++i) world.Step(kFrame);
  EXPECT_FALSE(fx->IsAlive());
  EXPECT_EQ(stops, 1);

  fx->GetGameObject().SetActive(false);
  fx->GetGameObject().SetActive(true);
  world.Step(kFrame);
  EXPECT_EQ(fx->ParticleCount(), 8) << "switched on again, it bursts again";
  fx->GetGameObject().SetActive(false);
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsAlive());
  EXPECT_EQ(stops, 1) << "a system switched off stops without reporting";
}

TEST_F(ParticleSceneData, AnUnreadableEffectIsReportedAndTheSystemKeepsTheDefaultLook) {
  engine::LogCapture log;
  ParticleSystem* fx = Build(R"({"Duration": "long", "Shape": "Star")");
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(log.Contains("effects/Burst.json"));
  EXPECT_EQ(fx->Effect().shape, engine::ParticleShape::Square);
  world.Step(kFrame);
  EXPECT_TRUE(fx->IsPlaying());
}

TEST(Gradient, BlendsBetweenItsKeysInAnyOrder) {
  const engine::Gradient g{{{Color{0, 0, 1, 1}, 1.0f}, {Color{1, 0, 0, 1}, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}};
  struct Case {
    float t;
    Color want;
  };
  const Case cases[] = {{-1.0f, {1, 0, 0, 1}}, {0.0f, {1, 0, 0, 1}}, {0.25f, {0.75f, 0, 0.25f, 0.75f}},
                        {1.0f, {0, 0, 1, 0}},  {2.0f, {0, 0, 1, 0}}};
  for (const Case& c : cases) EXPECT_EQ(g.Evaluate(c.t), c.want) << c.t;
  EXPECT_EQ(engine::Gradient{}.Evaluate(0.5f), Color::White());
  const engine::Gradient full{{{Color{0.2f, 0.4f, 0.6f, 1}, 1.0f}}, {{1.0f, 1.0f}}};
  EXPECT_EQ(full.Evaluate(0.0f), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST(ParticleDrawing, TheRenderSystemDrawsParticlesInTheirStartColours) {
  using yolkrise::testing::PngImage;
  yolkrise::testing::TempDir dir;
  engine::LogCapture log;
  engine::World world;
  auto backend = engine::HeadlessBackend::Create(320, 180);
  ASSERT_TRUE(backend);
  auto& render = world.AddSystem<engine::RenderSystem>(std::move(backend));
  engine::GameObject& eye = world.CreateGameObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  eye.AddComponent<engine::Camera>().SetOrthographicSize(5.0f);
  auto& fx = world.CreateGameObject("Confetti").AddComponent<ParticleSystem>();
  fx.SetBursts({{0.0f, 30}});
  fx.SetRateOverTime(0.0f);
  fx.SetStartSpeed(0.0f, 0.0f);
  fx.SetShapeRadius(3.0f);
  fx.SetStartSize(0.6f, 0.6f);
  fx.SetFadeOut(false);
  fx.SetStartColor(engine::Gradient{{{Color{1, 0, 0, 1}, 0.0f}, {Color{0, 0, 1, 1}, 1.0f}}, {}});
  fx.Play();
  world.Step(1.0 / 60);
  const auto path = dir.Path() / "particles.png";
  ASSERT_TRUE(render.SaveScreenshot(path));
  auto image = PngImage::Load(path);
  ASSERT_TRUE(image);
  std::set<std::tuple<int, int, int>> seen;
  int coloured = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) {
      const auto p = image->At(x, y);
      if (p.g > 20) continue;  // background or blends with it
      ++coloured;
      EXPECT_NEAR(p.r + p.b, 255, 12) << x << "," << y;  // on the red..blue line
      seen.insert({p.r / 32, p.g / 32, p.b / 32});
    }
  EXPECT_GT(coloured, 30 * 40);  // 30 squares of about 11 x 11 pixels, some overlapping
  EXPECT_GT(seen.size(), 3u);    // the colours differ from particle to particle
  engine::Screen::Reset();
}

}  // namespace
