#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/app_config_holder.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "gameplay/level_pieces/level_piece_series_loader.hpp"
#include "gameplay/levels/level_info_database_manager_component.hpp"
#include "gameplay/levels/level_info_service.hpp"
#include "tests/gameplay/level_pieces/piece_test_world.hpp"
#include "tests/support/png_image.hpp"

namespace {

using yolkrise::testing::PieceTestWorld;
using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr Rgba kSky{140, 200, 240, 255};

// The first level as a player sees it at the start: the camera of size 6 over its first
// pieces, drawn by the headless backend into "first_level.png" in the test's folder.
TEST(FirstLevelScreenshot, ShowsTheTerrainOfTheFirstPieces) {
  const auto config = PieceTestWorld::ShippedConfiguration();
  vantrel::AppConfigHolder::SetConfig(config);
  {
    PieceTestWorld t{true};
    auto& render = t.world.AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(kWidth, kHeight));
    auto& eye = t.world.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({14.0f, 3.0f, -10.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(6.0f);
    camera.SetBackgroundColor({kSky.r / 255.0f, kSky.g / 255.0f, kSky.b / 255.0f, 1.0f});

    t.world.CreateGameObject("Levels").AddComponent<yolkrise::LevelInfoDatabaseManagerComponent>().Initialize(
        config->LevelConfig);
    t.AddPool();
    auto& generator = t.AddGenerator();
    generator.CurrentLevelPieceSeries = yolkrise::LevelPieceSeriesLoader::LoadLevelPieceSeries(1, 0);
    generator.GenerateLevel();
    t.Step(2);
    EXPECT_EQ(t.log.CountAtLeast(engine::LogLevel::Warning), 0);

    const std::filesystem::path file = "first_level.png";
    ASSERT_TRUE(render.SaveScreenshot(file));
    const auto image = PngImage::Load(file);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->Width(), kWidth);
    const auto pixel = [&](float x, float y) {
      const engine::Vec3 screen = camera.WorldToScreenPoint({x, y, 0.0f});
      return image->At(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    };
    const auto isSky = [&](Rgba c) { return c.r == kSky.r && c.g == kSky.g && c.b == kSky.b; };
    EXPECT_TRUE(isSky(pixel(10.0f, 6.0f)));                 // above the ground
    const Rgba dirt = pixel(10.0f, -2.5f);                   // deep in the first flat piece
    EXPECT_FALSE(isSky(dirt));
    EXPECT_GT(dirt.r, dirt.b);                               // brown earth
    const Rgba grass = pixel(10.0f, -0.2f);                  // its top row
    EXPECT_GT(grass.g, grass.b);
    EXPECT_FALSE(isSky(pixel(22.5f, 0.5f)));                // the wall of the third piece
    EXPECT_TRUE(isSky(pixel(20.0f, 0.5f)));                 // and the air before it
    yolkrise::LevelInfoService::Register(nullptr);
  }
  engine::Screen::Reset();
  vantrel::AppConfigHolder::SetConfig(nullptr);
}

}  // namespace
