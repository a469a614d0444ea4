/*
 * Steps particle systems inside a World and checks what shows from outside: particle count,
 * bounds, play state, stop reports and drawn pixels. The first tests configure one system through
 * setters or a whole effect; the scene data tests write an effect file and build a scene that
 * names it. The drawing tests add a camera and a render system, step once, save a screenshot and
 * read its pixels back. Emission and motion advance with Step, so expected values depend on the
 * number of frames run before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "engine/serialization/json_fields.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Color;
using engine::ParticleSystem;

// A power of two, so sums of frames are exact in binary: 32 frames are exactly 0.5 s and no
// rounding shifts a birth or death by a frame.
constexpr double kFrame = 1.0 / 64;

// Members are destroyed in reverse order, so stops, declared before the world, outlives the
// component whose callback writes to it.
class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    fx = &world.CreateGameObject("EggBreak").AddComponent<ParticleSystem>();
    fx->SetStoppedCallback([this] { ++stops; });
  }
  // Runs whole frames and drops any remainder: 0.5 gives 32 steps, 3.0 gives 192. Single steps
  // taken before a call add to the total.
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
  // 33 frames since Play, 0.516 s: just past the 0.5 s duration, but only half way through the 1 s
  // lifetime.
  StepSeconds(0.5);
  EXPECT_FALSE(fx->IsEmitting());
  EXPECT_TRUE(fx->IsPlaying());  // its particles are still out
  EXPECT_EQ(stops, 0);
  // 65 frames, 1.016 s: the burst came at time 0, so its particles are now past their lifetime.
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
  // Long enough for births and deaths to balance: a particle is born every 8 frames and lives 32,
  // so 32 / 8 = 4 are out at once.
  StepSeconds(3.0);
  EXPECT_TRUE(fx->IsEmitting());
  EXPECT_EQ(fx->ParticleCount(), 4);  // one every eighth of a second, each lives half a second
  // Without an argument Stop ends emission only. IsPlaying turns false at once although particles
  // remain, unlike in a system that runs out by itself, which counts as playing until the last one
  // is gone.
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
  // With true the particles are removed within the call, so the count is checked before a step;
  // the report is checked after one.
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
  // Size zero reduces the bounds to the particle's position, so their centre can be read as its
  // height.
  fx->SetStartSize(0.0f, 0.0f);
  fx->SetGravityModifier(1.0f);
  fx->Play();
  world.Step(kFrame);
  float highest = -1.0f;
  // 128 frames are 2 s. The top, 25 / 19.62 = 1.27 units, comes after 5 / 9.81 = 0.51 s, so it has
  // to be gathered on the way; by the end the height is about 10 - 19.6 = -9.6.
  for (int i = 0; i < 128; ++i) {
    world.Step(kFrame);
    highest = std::max(highest, fx->GetBounds().center.y);
  }
  EXPECT_NEAR(fx->GetBounds().center.x, 0.0f, 1e-4f);
  EXPECT_NEAR(highest, 5.0f * 5.0f / (2.0f * 9.81f), 0.1f);  // the top of the throw
  EXPECT_LT(fx->GetBounds().center.y, 0.0f);                  // two seconds later it is below
}

TEST_F(Particles, DragSlowsAParticleAndTheEffectsDirectionTurnsItsFlight) {
  engine::ParticleEffect effect;
  effect.looping = false;
  effect.rateOverTime = 0.0f;
  effect.bursts = {{0.0f, 1}};
  effect.angle = -90.0f;  // from the object's up to its right
  effect.spreadAngle = 0.0f;
  effect.startSpeed = {4.0f, 4.0f};
  effect.startLifetime = {5.0f, 5.0f};
  effect.startSize = {0.0f, 0.0f};
  effect.drag = 0.5f;
  fx->SetEffect(effect);
  fx->Play();
  world.Step(kFrame);
  // The tolerance below covers the extra frame stepped before: after a second the speed is 4 *
  // e^-0.5 = 2.43, so one frame adds about 0.04 units to the expected 3.15.
  StepSeconds(1.0);
  // Losing half its speed per second, it covers 8 (1 - e^-0.5) in the second, not 4.
  EXPECT_NEAR(fx->GetBounds().center.x, 8.0f * (1.0f - std::exp(-0.5f)), 0.1f);
  EXPECT_NEAR(fx->GetBounds().center.y, 0.0f, 1e-4f);
}

TEST_F(Particles, TheSameSeedScattersTheSameWay) {
  // Clears the old particles and sets the seed before Play, so that the burst is drawn from it.
  // The two calls inside one EXPECT may run in either order, which does not matter because each
  // seeds anew.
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
  // The effect file is written first because the scene names it, without its .json, and reads it
  // during the build. On return the system is awake: with PlayOnAwake set it plays before any
  // step.
  ParticleSystem* Build(const std::string& effectText) {
    yolkrise::testing::WriteTextFile(dir.Path() / "effects" / "Burst.json", effectText);
    engine::SceneBuild build(world, registry);
    build.AddScene(*engine::serialization::ParseJson(R"({"objects": [{"name": "Burst", "components": [{"type": "ParticleSystem",
      "fields": {"Effect": {"asset": "effects/Burst"}, "PlayOnAwake": true, "SortingOrder": 7}}]}]})"),
                   "burst scene");
    build.Finish();
    return world.FindGameObject("Burst")->GetComponent<ParticleSystem>();
  }
  // The folder has to come before root, which is initialised from its path.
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

  // Off and on without a step between: switching on starts a new cycle although the effect does
  // not loop and has already ended.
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
  // The text lacks its closing brace, so it fails as JSON before its values matter. The scene is
  // still built, and PlayOnAwake holds because it comes from the scene, not from the effect file.
  ParticleSystem* fx = Build(R"({"Duration": "long", "Shape": "Star")");
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(log.Contains("effects/Burst.json"));
  EXPECT_EQ(fx->Effect().shape, engine::ParticleShape::Square);
  world.Step(kFrame);
  EXPECT_TRUE(fx->IsPlaying());
}

TEST(Gradient, BlendsBetweenItsKeysInAnyOrder) {
  // Alpha has keys of its own: the colour key at 1 carries alpha 1, yet the result there has the 0
  // of the alpha keys.
  const engine::Gradient g{{{Color{0, 0, 1, 1}, 1.0f}, {Color{1, 0, 0, 1}, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}};
  struct Case {
    float t;
    Color want;
  };
  // Outside 0..1 the nearest key holds. At 0.25 the blend is 0.75 red and 0.25 blue with alpha
  // down to 0.75, fractions exact in binary, so plain equality works.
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
  // Half the visible height: 10 units fill 180 pixels, 18 pixels a unit, so a particle of 0.6 is
  // 10.8 pixels wide.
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
  // Without overlap there would be about 30 * 121 = 3630 pixels; 1200 leaves room for overlaps and
  // for blended edges skipped above.
  EXPECT_GT(coloured, 30 * 40);  // 30 squares of about 11 x 11 pixels, some overlapping
  EXPECT_GT(seen.size(), 3u);    // the colours differ from particle to particle
  engine::Screen::Reset();
}

// One still particle of an effect, red on black at 40 pixels a unit, drawn and read back.
struct ShapeCase {
  const char* name;
  engine::ParticleShape shape;
  float speed;  // to the right; stretched shapes lie along their motion
  float stretch;
  int minWidth, maxWidth, minHeight, maxHeight;  // of the pixels drawn at more than half strength
  bool softRim;  // the rim fades into the background
};

class ParticleShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ParticleShapes, EachShapeDrawsAsItsEffectSays) {
  using yolkrise::testing::PngImage;
  const ShapeCase& c = GetParam();
  yolkrise::testing::TempDir dir;
  engine::World world;
  auto& render = world.AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(320, 320));
  engine::GameObject& eye = world.CreateGameObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(4.0f);
  camera.SetBackgroundColor(Color{0, 0, 0, 1});
  engine::ParticleEffect effect;
  effect.rateOverTime = 0.0f;
  effect.bursts = {{0.0f, 1}};
  effect.angle = -90.0f;
  effect.spreadAngle = 0.0f;
  effect.startSpeed = {c.speed, c.speed};
  effect.startSize = {2.0f, 2.0f};
  effect.startColor = Color{1, 0, 0, 1};
  effect.fadeOut = false;
  effect.shape = c.shape;
  effect.stretch = c.stretch;
  auto& fx = world.CreateGameObject("One").AddComponent<ParticleSystem>();
  fx.SetEffect(effect);
  fx.Play();
  // A step is needed for the burst to come out, but a tiny one keeps it centred: at 5 units a
  // second it moves 0.0005 units, 0.02 pixels.
  world.Step(1e-4);
  const auto path = dir.Path() / "shape.png";
  ASSERT_TRUE(render.SaveScreenshot(path));
  auto image = PngImage::Load(path);
  ASSERT_TRUE(image);
  // An inverted box: if no pixel is bright enough, width and height become -1 - 320 + 1 = -320 and
  // fail the minimum checks.
  int left = 320, right = -1, top = 320, bottom = -1, faint = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 320; ++x) {
      const int red = image->At(x, y).r;
      if (red > 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      } else if (red > 10) {
        ++faint;
      }
    }
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  EXPECT_GE(width, c.minWidth);
  EXPECT_LE(width, c.maxWidth);
  EXPECT_GE(height, c.minHeight);
  EXPECT_LE(height, c.maxHeight);
  EXPECT_EQ(image->At(160, 160).r, 255) << "full colour in the middle";
  // A soft disc at most 66 pixels wide at half strength leaves a ring from radius 33 to 40, some
  // 1600 pixels, of which the outermost are too dim to count. Hard shapes have only thin edges.
  EXPECT_EQ(faint > 200, c.softRim) << faint;
  engine::Screen::Reset();
}

// A size of 2 units is 80 pixels; an unturned triangle points right, three quarters as long
// as it is wide; a soft disc is solid to about the middle of its radius and
// half strength a little beyond; 5 units a second stretched by 0.4 add 2 units of length.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ParticleShapes,
    ::testing::Values(ShapeCase{"Square", engine::ParticleShape::Square, 0.0f, 0.0f, 78, 82, 78, 82, false},
                      ShapeCase{"Triangle", engine::ParticleShape::Triangle, 0.0f, 0.0f, 56, 62, 78, 82, false},
                      ShapeCase{"SoftDisc", engine::ParticleShape::SoftDisc, 0.0f, 0.0f, 50, 66, 50, 66, true},
                      ShapeCase{"Streak", engine::ParticleShape::SoftDisc, 5.0f, 0.4f, 110, 135, 50, 66, true}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
