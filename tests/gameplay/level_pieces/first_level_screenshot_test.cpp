#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/first_level.hpp"
#include "tests/support/png_image.hpp"

namespace {

using yolkrise::testing::BirdStrip;
using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr Rgba kSky{140, 200, 240, 255};

// The first level as a player sees it: the shipped level 1 built by the generator, the bird
// flying into it on a stack of eggs, the game's camera over it, drawn by the headless backend
// into "first_level.png" in the test's folder.
TEST(FirstLevelScreenshot, ShowsTheFirstPiecesWithTheBirdOnItsEggs) {
  BirdStrip strip;
  auto& render = strip.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(kWidth, kHeight));
  yolkrise::testing::BuildFirstLevel(strip);

  strip.StartUp({2.0f, 0.5f});
  strip.Camera().SetBackgroundColor({kSky.r / 255.0f, kSky.g / 255.0f, kSky.b / 255.0f, 1.0f});
  strip.StartGame();
  strip.Hold();
  strip.StepSeconds(0.8);
  strip.Release();
  strip.StepSeconds(2.0);
  ASSERT_FALSE(strip.Player().IsDead());
  const engine::Vec2 bird = strip.BirdPosition();
  EXPECT_GT(bird.y, 2.0f);  // carried up by its eggs

  const std::filesystem::path file = "first_level.png";
  ASSERT_TRUE(render.SaveScreenshot(file));
  const auto image = PngImage::Load(file);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->Width(), kWidth);
  const engine::Camera& camera = strip.Camera();
  const auto pixel = [&](float x, float y) {
    const engine::Vec3 screen = camera.WorldToScreenPoint({x, y, 0.0f});
    return image->At(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
  };
  const auto isSky = [&](Rgba c) { return c.r == kSky.r && c.g == kSky.g && c.b == kSky.b; };
  EXPECT_TRUE(isSky(pixel(bird.x, bird.y + 3.0f)));       // open air above the bird
  EXPECT_FALSE(isSky(pixel(bird.x, bird.y)));             // the bird
  EXPECT_FALSE(isSky(pixel(bird.x, 0.5f)));               // its eggs below it
  const Rgba dirt = pixel(bird.x, -1.5f);                 // the ground of the first pieces
  EXPECT_GT(dirt.r, dirt.b);
  const Rgba grass = pixel(bird.x + 2.0f, -0.2f);         // its grass top
  EXPECT_GT(grass.g, grass.b);
  EXPECT_FALSE(isSky(pixel(22.5f, 0.5f)));                // the wall of the third piece ahead
  EXPECT_TRUE(isSky(pixel(21.0f, 0.5f)));                 // and the air before it
  yolkrise::LevelInfoService::Register(nullptr);
  engine::Screen::Reset();
}

}  // namespace
