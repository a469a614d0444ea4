#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/themes/theme_object_database.hpp"
#include "tests/support/bird_strip.hpp"
#include "tests/support/first_level.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/quality_switches.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::LevelThemeService;
using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// The layers of the themes' backgrounds, which only their own cameras draw.
constexpr std::uint32_t kBackgroundLayers = (1u << 8) | (1u << 9);

struct Shot {
  Rgba sky;         // the top-left corner of the picture: the background's own sky
  Rgba skyOfTheme;  // the colour the theme's background camera clears to
  Rgba grass;       // the grass top of the first piece ahead of the bird
};

// The first level in a theme as a player sees it: the theme's background behind the level
// that the generator built in that theme, the bird flying on a stack of eggs, drawn by the
// headless backend into a picture in `folder`.
Shot FirstLevelIn(const std::string& themeKey, const std::filesystem::path& folder) {
  LevelThemeService::Reset();
  // The background's own sky is compared: the theme's overlay, which tints the whole view,
  // stays off as on a device whose quality profile leaves it out.
  yolkrise::QualitySwitches withoutOverlay;
  withoutOverlay.UseLevelThemeOverlay = false;
  const yolkrise::testing::ScopedQualitySwitches quality(withoutOverlay);
  yolkrise::testing::BirdStrip strip;
  auto& render = strip.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(kWidth, kHeight));
  const auto themes = engine::Resources::Load<yolkrise::ThemeObjectDatabase>("Themes/ThemeDatabase");
  const auto theme = themes ? themes->Find(themeKey) : nullptr;
  EXPECT_TRUE(theme) << themeKey;
  LevelThemeService::UpdateTheme(theme);
  yolkrise::testing::BuildFirstLevel(strip);

  strip.StartUp({2.0f, 0.5f});
  // The game's main camera draws the level over what the background camera drew.
  strip.Camera().SetClearFlags(engine::CameraClearFlags::Nothing);
  strip.Camera().SetCullingMask(~kBackgroundLayers);
  strip.StartGame();
  strip.Hold();
  strip.StepSeconds(0.8);
  strip.Release();
  strip.StepSeconds(1.0);
  EXPECT_FALSE(strip.Player().IsDead());

  const std::filesystem::path file = folder / ("first_level_" + themeKey + ".png");
  EXPECT_TRUE(render.SaveScreenshot(file));
  const std::optional<PngImage> image = PngImage::Load(file);
  Shot shot{};
  if (image) {
    const engine::Camera& camera = strip.Camera();
    const engine::Vec3 grass = camera.WorldToScreenPoint({strip.BirdPosition().x + 2.0f, -0.2f, 0.0f});
    shot.sky = image->At(4, 4);
    shot.grass = image->At(static_cast<int>(grass.x), kHeight - 1 - static_cast<int>(grass.y));
  }
  if (!image) ADD_FAILURE() << "no picture of " << themeKey;
  const auto* parallax = LevelThemeService::GetParallax();
  const engine::Camera* background = parallax ? parallax->GetGameObject().GetComponentInChildren<engine::Camera>() : nullptr;
  if (background) {
    const engine::Color c = background->BackgroundColor();
    shot.skyOfTheme = {static_cast<std::uint8_t>(c.r * 255.0f + 0.5f), static_cast<std::uint8_t>(c.g * 255.0f + 0.5f),
                       static_cast<std::uint8_t>(c.b * 255.0f + 0.5f), 255};
  } else {
    ADD_FAILURE() << "no background in " << themeKey;
  }
  yolkrise::LevelInfoService::Register(nullptr);
  LevelThemeService::Reset();
  engine::Screen::Reset();
  return shot;
}

bool Near(Rgba a, Rgba b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(ThemedFirstLevelScreenshot, TwoThemesShowTheFirstLevelOverTheirOwnBackgrounds) {
  const yolkrise::testing::TempDir folder;
  const Shot meadow = FirstLevelIn("Theme1", folder.Path());
  const Shot desert = FirstLevelIn("Theme2", folder.Path());
  EXPECT_TRUE(Near(meadow.sky, meadow.skyOfTheme));
  EXPECT_TRUE(Near(desert.sky, desert.skyOfTheme));
  EXPECT_FALSE(Near(meadow.sky, desert.sky, 10));  // each world has its own sky
  EXPECT_FALSE(Near(meadow.grass, desert.grass, 10));  // and its own blocks
}

}  // namespace
