// Fever mode as a player sees it, drawn by the headless backend: the bird in its aura firing
// a volley, and a block bursting in its theme's colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/physics/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/terrain/terrain_collision_handler.hpp"
#include "gameplay/terrain/terrain_controller.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/themes/theme_object_database.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/set_field.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::testing::PngImage;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr engine::Color kFeverSky{0.58f, 0.8f, 0.93f, 1.0f};

// A grass block in the sky, breakable as the piece walls are.
void BreakableBlock(yolkrise::testing::BirdStrip& strip, engine::Vec2 centre) {
  engine::GameObject& object = strip.Block("Block", centre, {1.0f, 1.0f});
  auto& block = object.AddComponent<yolkrise::TerrainController>();
  EXPECT_TRUE(yolkrise::testing::SetField(block, "_TerrainType", yolkrise::TerrainType::Grass));
  EXPECT_TRUE(yolkrise::testing::SetField(block, "_Collider", engine::Ref<engine::Collider2D>(object.GetComponent<engine::BoxCollider2D>())));
  EXPECT_TRUE(yolkrise::testing::SetField(block, "_SpriteRenderer", engine::Ref<engine::SpriteRenderer>(object.GetComponent<engine::SpriteRenderer>())));
  auto& handler = object.AddComponent<yolkrise::TerrainCollisionHandler>();
  EXPECT_TRUE(yolkrise::testing::SetField(handler, "_TerrainController", engine::Ref<yolkrise::TerrainController>(&block)));
  EXPECT_TRUE(yolkrise::testing::SetField(handler, "_ObjectTag", engine::Ref<yolkrise::TaggedObject>(object.GetComponent<yolkrise::TaggedObject>())));
}

TEST(FeverScreenshot, TheBirdInItsAuraFiresAVolleyAndABlockBurstsInItsThemesColours) {
  yolkrise::LevelThemeService::Reset();
  const auto themes = engine::Resources::Load<yolkrise::ThemeObjectDatabase>("Themes/ThemeDatabase");
  ASSERT_NE(themes, nullptr);
  yolkrise::testing::BirdStrip strip;
  auto& render = strip.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(kWidth, kHeight));
  yolkrise::LevelThemeService::UpdateTheme(themes->Find("Theme1"));
  strip.Ground(-20.0f, 40.0f);
  // The bird waits in the air for its run, where its shots and the burst stand against the sky.
  strip.StartUp({0.0f, 3.0f});
  strip.Camera().SetBackgroundColor(kFeverSky);
  for (int tier = 1; tier < 3; ++tier) {
    yolkrise::FeverModeUtility::ActivateFeverModeDirectly();
    yolkrise::FeverModeUtility::StopFeverMode();
  }
  strip.StepSeconds(2.0);  // the lower tiers' shots leave the view
  BreakableBlock(strip, {5.0f, 3.0f});
  yolkrise::FeverModeUtility::ActivateFeverModeDirectly();
  const auto* block = strip.World().FindGameObject("Block")->GetComponent<yolkrise::TerrainController>();
  ASSERT_TRUE(strip.StepUntil([&] { return !block->IsIntact(); }, 2.0)) << "no bullet broke the block";
  strip.Step(4);  // the burst spreads


  const yolkrise::testing::TempDir dir;
  const char* keep = std::getenv("YOLKRISE_SCREENSHOT_DIR");  // where set, the picture is kept to be looked at
  const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.Path()) / "fever_mode.png";
  ASSERT_TRUE(render.SaveScreenshot(file));
  const std::optional<PngImage> image = PngImage::Load(file);
  ASSERT_TRUE(image.has_value());
  EXPECT_GT(image->CountNear({255, 140, 26, 255}, 30), 50) << "no bullets";  // orange shots
  EXPECT_GT(image->CountNear({196, 135, 165, 255}, 20), 500) << "no aura";   // the third tier's red glow over the sky
  EXPECT_GT(image->CountNear({78, 157, 61, 255}, 30), 20) << "no green burst";  // the meadow's grass-top gradient
  yolkrise::LevelThemeService::Reset();
  engine::Screen::Reset();
}

}  // namespace
