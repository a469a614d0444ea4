// The particle effects of the bird and its eggs in play, from the shipped prefabs, skins and
// effect files: dust on landing and sliding, a puff where the bird dies, shards where an egg breaks,
// each only as the quality switches allow. Drawn at the phone's 1280 x 720 they are also
// kept as pictures where YOLKRISE_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/ghosts/death_effect_animation_handler.hpp"
#include "gameplay/player/player_controller.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/first_level.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/quality_switches.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::ObjectTag;
using yolkrise::testing::BirdStrip;
using yolkrise::testing::PngImage;

constexpr engine::Color kSky{0.58f, 0.8f, 0.93f, 1.0f};

// The system on the object of that name below `root` (switched off or not).
engine::ParticleSystem* SystemOn(const engine::GameObject& root, const std::string& name) {
  for (engine::ParticleSystem* system : root.GetComponentsInChildren<engine::ParticleSystem>(true))
    if (system->GetGameObject().Name() == name) return system;
  return nullptr;
}

engine::ParticleSystem* DeathPuff(BirdStrip& strip) {
  auto* handler = strip.World().FindObjectOfType<yolkrise::DeathEffectAnimationHandler>();
  return handler ? SystemOn(handler->GetGameObject(), "Puff") : nullptr;
}

// Draws the strip's view at 1280 x 720 into `name`, kept where the environment asks.
class Pictures {
 public:
  explicit Pictures(BirdStrip& strip)
      : m_strip(strip), m_render(strip.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720))) {}
  ~Pictures() { engine::Screen::Reset(); }
  std::optional<PngImage> Take(const std::string& name) {
    m_strip.Camera().SetBackgroundColor(kSky);
    const char* keep = std::getenv("YOLKRISE_SCREENSHOT_DIR");
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : m_dir.Path()) / name;
    if (!m_render.SaveScreenshot(file)) return std::nullopt;
    return PngImage::Load(file);
  }

 private:
  BirdStrip& m_strip;
  engine::RenderSystem& m_render;
  yolkrise::testing::TempDir m_dir;
};

TEST(EffectParticles, TheDeathPuffBurstsWhereTheBirdDiesOnlyWhileItsSwitchIsOn) {
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    yolkrise::testing::ScopedQualitySwitches quality;
    quality.Set().ShowPlayerDeathEffect = allowed;
    BirdStrip strip;
    std::optional<Pictures> pictures;
    if (allowed) pictures.emplace(strip);
    strip.Ground(-30.0f, 30.0f);
    strip.Block("Spikes", {4.0f, 1.0f}, {1.0f, 2.0f}, ObjectTag::TerrainSpike);
    strip.StartUp({0.0f, 0.46f});
    strip.StartGame();
    ASSERT_TRUE(strip.StepUntil([&] { return strip.Player().IsDead(); }, 3.0));
    const engine::Vec2 death = strip.BirdPosition();
    strip.Step(12);
    engine::ParticleSystem* puff = DeathPuff(strip);
    ASSERT_NE(puff, nullptr);
    if (!allowed) {
      EXPECT_EQ(puff->ParticleCount(), 0);
      continue;
    }
    ASSERT_GT(puff->ParticleCount(), 20);
    const engine::Bounds spread = puff->GetBounds();
    EXPECT_NEAR(spread.center.x, death.x, 1.5f);
    EXPECT_GT(spread.extents.x, 0.5f) << "the puff spreads out";
    const std::optional<PngImage> image = pictures->Take("death_puff.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_GT(image->CountNear({255, 214, 26, 255}, 40), 400) << "no yellow feathers";
    // Within its second it is over.
    strip.StepSeconds(1.2);
    EXPECT_EQ(puff->ParticleCount(), 0);
  }
}

TEST(EffectParticles, AnEggBreakingOnSpikesThrowsShardsThatGoWithTheEgg) {
  BirdStrip strip;
  Pictures pictures(strip);
  strip.Ground(-10.0f, 100.0f);
  strip.Block("Spikes", {12.5f, 0.25f}, {1.0f, 0.5f}, ObjectTag::TerrainSpike);
  strip.StartUp({0.0f, 0.46f});
  strip.StartGame();
  strip.StepSeconds(1.2);
  strip.Hold();
  ASSERT_TRUE(strip.StepUntil([&] { return !strip.Player().CurrentEggs().empty(); }, 1.0));
  strip.Release();
  yolkrise::EggController& egg = *strip.Player().CurrentEggs().front();
  ASSERT_TRUE(strip.StepUntil([&] { return egg.IsMovementLocked(); }, 3.0));  // broken on the spikes
  strip.Step(5);
  ASSERT_NE(egg.SkinnableDisplay->CurrentDisplay(), nullptr);
  engine::ParticleSystem* shards = SystemOn(*egg.SkinnableDisplay->CurrentDisplay(), "Break");
  ASSERT_NE(shards, nullptr);
  ASSERT_GT(shards->ParticleCount(), 10);
  EXPECT_GT(shards->GetBounds().extents.x, 0.3f) << "the shards fly apart";
  const std::optional<PngImage> image = pictures.Take("egg_break.png");
  ASSERT_TRUE(image.has_value());
  EXPECT_GT(image->CountNear({250, 240, 220, 255}, 24), 60) << "no shell shards";
  EXPECT_GT(image->CountNear({255, 190, 30, 255}, 40), 20) << "no yolk";
  // The egg goes back to its pool when its break has played; the shards fly on where it
  // broke and are gone before long.
  ASSERT_TRUE(strip.StepUntil([&] { return egg.IsRemoved(); }, 0.4));
  EXPECT_TRUE(strip.StepUntil([&] { return shards->ParticleCount() == 0; }, 0.6));
}

// On the shipped first level, whose ground the bird and its eggs land on as they run.
TEST(EffectParticles, TheBirdAndItsEggRaiseDustOnTheGroundAsTheirSwitchesAllow) {
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    yolkrise::testing::ScopedQualitySwitches quality;
    quality.Set().ShowPlayerSmokeTrail = allowed;
    quality.Set().ShowEggSmokeTrail = allowed;
    BirdStrip strip;
    yolkrise::testing::BuildFirstLevel(strip);
    strip.StartUp({2.0f, 0.5f});
    strip.StartGame();
    engine::ParticleSystem* birdDust = SystemOn(strip.Player().GetGameObject(), "SmokeTrail");
    ASSERT_NE(birdDust, nullptr);
    // The bird runs, then lays a few eggs that land on the ground and slide on under it.
    bool birdRaised = false;
    bool eggsRaised = false;
    for (int frame = 0; frame < 210 && !strip.Player().IsDead(); ++frame) {
      if (frame == 90) strip.Hold();
      if (frame == 110) strip.Release();
      strip.Step();
      birdRaised |= birdDust->ParticleCount() > 0;
      for (const auto& egg : strip.Player().CurrentEggs())
        if (engine::ParticleSystem* dust = SystemOn(egg->GetGameObject(), "SmokeTrail")) eggsRaised |= dust->ParticleCount() > 0;
    }
    EXPECT_EQ(birdRaised, allowed);
    EXPECT_EQ(eggsRaised, allowed);
  }
}

}  // namespace
