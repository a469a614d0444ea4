// The skin objects as they ship: each sorts as one through its sorting group, so a screen
// that lifts a skin above its own layers lifts every part of it, and nothing else is drawn
// between the parts.
#include <gtest/gtest.h>

#include <string>

#include "core/skins/skinnable_component_2d.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_cache.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/screen_world.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using vantrel::runtime::SkinnableComponent2D;

TEST(SkinObjects, EveryShippedSkinObjectSortsAsOneAtItsMainRenderersOrder) {
  yolkrise::testing::ScreenWorld world;
  const char* skins[] = {"chicken", "duck", "penguin", "robin", "crow", "flamingo", "owl", "parrot", "robot", "toucan", "secret"};
  for (const std::string skin : skins)
    for (const std::string part : {"bird", "bullet", "egg"}) {
      SCOPED_TRACE(skin + "/" + part);
      engine::GameObject& object = world.Load("skins/" + skin + "/" + part);
      const auto* skinnable = object.GetComponent<SkinnableComponent2D>();
      ASSERT_NE(skinnable, nullptr);
      ASSERT_NE(skinnable->MainRenderer(), nullptr);
      ASSERT_NE(skinnable->Group(), nullptr);
      EXPECT_EQ(&skinnable->MainRenderer()->GetGameObject(), &object);
      // The group takes the main renderer's place, so the skin sorts against a level as before.
      EXPECT_EQ(skinnable->Group()->SortingOrder(), skinnable->MainRenderer()->SortingOrder());
      EXPECT_EQ(skinnable->Group()->SortingLayerName(), skinnable->MainRenderer()->SortingLayerName());
      world.world.Destroy(&object);
    }
  EXPECT_EQ(world.log.Count("has no sorting group"), 0);
}

TEST(SkinObjects, OneOrderLiftsTheWholeBirdOverWhatCoveredIt) {
  yolkrise::testing::ScreenWorld world;
  const yolkrise::testing::TempDir dir;
  engine::SpriteCache sprites{dir.Path()};
  engine::GameObject& eye = world.world.CreateGameObject("Camera");
  eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  eye.AddComponent<engine::Camera>().SetOrthographicSize(1.0f);
  engine::GameObject& bird = world.Load("skins/robin/bird");
  auto& skinnable = *bird.GetComponent<SkinnableComponent2D>();
  // A white sheet at order 11: over the body (10), under the eye (12) while the parts sort alone.
  engine::GameObject& sheet = world.world.CreateGameObject("Sheet");
  sheet.AddComponent<engine::SpriteRenderer>(sprites.Shape(engine::SpriteShape::Rect, 64, 64, 16.0f)).SetSortingOrder(11);
  const auto shot = [&] {
    EXPECT_TRUE(world.SaveScreenshot(dir.Path() / "bird.png"));
    return *yolkrise::testing::PngImage::Load(dir.Path() / "bird.png");
  };
  const yolkrise::testing::Rgba white{255, 255, 255, 255};
  const yolkrise::testing::Rgba body{140, 92, 56, 255};  // the robin's brown, (0.55, 0.36, 0.22)
  // The body's centre, a little left of the wing: 360 pixels a unit at size 1 on 720 rows.
  const int x = 640 + 36, y = 360 - 36;
  EXPECT_TRUE(shot().Near(x, y, white));
  skinnable.SetSortingOrder(15);
  EXPECT_TRUE(shot().Near(x, y, body));
  skinnable.SetSortingOrder(0);
  EXPECT_TRUE(shot().Near(x, y, white));
}

TEST(SkinObjects, ASkinObjectWithoutASortingGroupGetsOneWithItsRenderersSorting) {
  yolkrise::testing::ScreenWorld world;
  engine::GameObject& object = world.world.CreateGameObject("Hat");
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.SetSortingLayerName("UI");
  sprite.SetSortingOrder(7);
  const auto& skinnable = object.AddComponent<SkinnableComponent2D>();
  ASSERT_NE(skinnable.Group(), nullptr);
  EXPECT_EQ(skinnable.Group()->SortingOrder(), 7);
  EXPECT_EQ(skinnable.Group()->SortingLayerName(), "UI");
  EXPECT_EQ(skinnable.MainRenderer(), &sprite);
  EXPECT_EQ(world.log.Count("Skin object Hat has no sorting group; one is added"), 1);
}

}  // namespace
