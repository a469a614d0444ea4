/*
 * Loads the shipped theme database and walks through its themes, making each one current in a
 * single world and inspecting the sprites and the parallax background it brings. Sky and arrow
 * colours are gathered along the way and compared in number with the themes at the end, as is the
 * log.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/parallax/parallax_background_manager_component.hpp"
#include "gameplay/themes/level_theme_sequence.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/themes/theme_object_database.hpp"
#include "tests/support/presentation_world.hpp"

namespace {

using yolkrise::LevelThemeService;

// Every shipped theme loads without a report, has its block sprites, and a parallax
// background of two or three layers under a sky of its own colour.
TEST(ShippedThemes, EveryThemeHasItsSpritesAndAParallaxOfTwoOrThreeLayersInItsOwnColours) {
  yolkrise::testing::PresentationWorld world(yolkrise::testing::PresentationWorld::Assets::Shipped);
  auto database = engine::Resources::Load<yolkrise::ThemeObjectDatabase>("Themes/ThemeDatabase");
  ASSERT_TRUE(database);
  ASSERT_GE(database->Count(), 3);
  EXPECT_EQ(database->DefaultTheme()->Key, "Theme1");
  auto sequence = engine::Resources::Load<yolkrise::LevelThemeSequence>("Themes/RepeatingThemeSequence");
  ASSERT_TRUE(sequence);
  EXPECT_EQ(sequence->GetThemeCount(), database->Count());

  // Sets drop duplicates, so two themes sharing a colour leave fewer entries than themes: three
  // themes with two equal skies give 2, not 3. Colours are compared exactly, so a slight
  // difference is enough.
  std::set<std::tuple<float, float, float>> skies, arrows;
  for (int i = 0; i < database->Count(); ++i) {
    const auto theme = database->GetAt(i);
    ASSERT_TRUE(theme) << i;
    SCOPED_TRACE(theme->Key);
    // A shipped theme must bring all five sprites, including the two for the next world, although
    // the service accepts a theme without them.
    for (const auto* sprite : {&theme->DirtBlockSprite, &theme->GrassBlockSprite, &theme->SpikeBlockSprite,
                               &theme->NextDirtBlockSprite, &theme->NextGrassBlockSprite})
      EXPECT_TRUE(sprite->IsValid());
    arrows.insert({theme->ArrowColor.r, theme->ArrowColor.g, theme->ArrowColor.b});

    LevelThemeService::UpdateTheme(theme);
    // Gives the new background its first frame before its layers are measured.
    world.Step();
    yolkrise::ParallaxBackgroundManagerComponent* parallax = LevelThemeService::GetParallax();
    ASSERT_NE(parallax, nullptr);
    EXPECT_GE(parallax->Layers().size(), 2u);
    EXPECT_LE(parallax->Layers().size(), 3u);
    for (const auto& layer : parallax->Layers()) {
      // Stops the test at an empty layer, which the next line would otherwise dereference.
      ASSERT_TRUE(layer);
      EXPECT_GT(layer->StripWidth(), 0.0f);
    }
    ASSERT_NE(parallax->ThemeOverlay(), nullptr);
    ASSERT_NE(parallax->NextWorldBGMask(), nullptr);
    const auto* camera = parallax->GetGameObject().GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    skies.insert({camera->BackgroundColor().r, camera->BackgroundColor().g, camera->BackgroundColor().b});
  }
  EXPECT_EQ(skies.size(), static_cast<std::size_t>(database->Count()));
  EXPECT_EQ(arrows.size(), static_cast<std::size_t>(database->Count()));
  // Checked after the loop so that it covers loading and showing all the themes, and it counts
  // warnings as well as errors.
  EXPECT_EQ(world.log.CountAtLeast(engine::LogLevel::Warning), 0);
}

}  // namespace
