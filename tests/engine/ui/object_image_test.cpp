// A world object shown on a canvas: drawn as its own transforms turn and mirror it, and
// kept from the world's cameras only while it is shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/shape_texture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/object_image.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

namespace ui = engine::ui;
using yolkrise::testing::Rgba;

class ObjectImages : public ::testing::Test {
 protected:
  ~ObjectImages() override { engine::Screen::Reset(); }

  // A red bar half a unit long from the object's origin to its right, far from the screen;
  // the object is scaled as for a 400-unit rectangle.
  engine::GameObject& Object() {
    engine::GameObject& object = world.CreateGameObject("Thing");
    object.GetTransform().SetPosition({50.0f, 50.0f, 0.0f});
    object.GetTransform().SetLocalScale({400.0f, 400.0f, 1.0f});
    engine::GameObject& bar = world.CreateGameObject("Bar", &object.GetTransform());
    const engine::Sprite sprite(engine::MakeShapeTexture(engine::SpriteShape::Rect, 50, 10), 100.0f, {0.0f, 0.5f});
    bar.AddComponent<engine::SpriteRenderer>(sprite).SetColor({0.9f, 0.2f, 0.2f, 1.0f});
    return object;
  }
  std::optional<yolkrise::testing::PngImage> Frame(const std::string& name) {
    world.Step(1.0 / 60.0);
    const auto file = dir.Path() / (name + ".png");
    if (!render.SaveScreenshot(file)) return std::nullopt;
    return yolkrise::testing::PngImage::Load(file);
  }

  engine::World world;
  engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  yolkrise::testing::UiTree tree{world};
  yolkrise::testing::TempDir dir;
};

TEST_F(ObjectImages, TheObjectIsDrawnAsItsTransformsTurnAndMirrorIt) {
  struct Case {
    const char* name;
    float degrees;
    bool flip;
    int dx, dy;  // where the bar points from the picture's centre, in screen steps (y up)
  };
  const Case cases[] = {
      {"as it is", 0.0f, false, 1, 0},
      {"mirrored", 0.0f, true, -1, 0},
      {"turned a quarter", 90.0f, false, 0, 1},
      {"turned half way round", 180.0f, false, -1, 0},
  };
  // One canvas unit is a pixel here: the half-unit bar reaches 200 px from the centre (640, 360).
  auto& picture = tree.Element("Picture", {440, 160, 400, 400}).AddComponent<ui::ObjectImage>();
  const Rgba red{230, 51, 51, 255};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& object = Object();
    engine::GameObject& bar = object.GetTransform().Find("Bar")->GetGameObject();
    bar.GetTransform().SetLocalRotation(c.degrees);
    bar.GetComponent<engine::SpriteRenderer>()->SetFlipX(c.flip);
    picture.SetTarget(&object);
    const auto png = Frame(c.name);
    ASSERT_TRUE(png);
    // 150 px along the bar; rows count down from the top.
    EXPECT_TRUE(png->Near(640 + 150 * c.dx, 360 - 150 * c.dy, red, 12));
    EXPECT_FALSE(png->Near(640 - 150 * c.dx, 360 + 150 * c.dy, red, 12));
    world.Destroy(&object);
  }
}

TEST_F(ObjectImages, TheShownObjectsRenderersAreOffOnlyWhileItIsShown) {
  auto& picture = tree.Element("Picture", {440, 160, 400, 400}).AddComponent<ui::ObjectImage>();
  engine::GameObject& object = Object();
  auto* bar = object.GetComponentInChildren<engine::SpriteRenderer>();
  picture.SetTarget(&object);
  EXPECT_FALSE(bar->Enabled());
  EXPECT_EQ(picture.Target(), &object);
  engine::GameObject& other = Object();
  picture.SetTarget(&other);
  EXPECT_TRUE(bar->Enabled()) << "the object shown before is given back to the world";
  EXPECT_FALSE(other.GetComponentInChildren<engine::SpriteRenderer>()->Enabled());
  picture.SetTarget(nullptr);
  EXPECT_TRUE(other.GetComponentInChildren<engine::SpriteRenderer>()->Enabled());
  const auto png = Frame("nothing");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->CountNear({230, 51, 51, 255}, 12), 0) << "no target, nothing drawn; the objects lie off the screen";
}

}  // namespace
