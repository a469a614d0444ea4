// UI elements turned by their object's rotation: drawn turned, hit where they are drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

class RotatedElements : public ::testing::Test {
 protected:
  ~RotatedElements() override { engine::Screen::Reset(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }
  void Tap(Vec2 at) {
    input.Script().BeginTouch(0, at);
    Step();
    input.Script().EndTouch(0);
    Step(2);
  }
  // An element pivoting about its centre, turned by `degrees`.
  engine::GameObject& Turned(const char* name, Rect rect, float degrees, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = tree.Element(name, rect, parent);
    object.GetComponent<ui::RectTransform>()->Place({0, 0}, rect.Center(), {rect.width, rect.height});
    object.GetTransform().SetLocalRotation(degrees);
    return object;
  }
  // A 400 x 40 bar across the middle of the screen, inside a holder of the screen's size;
  // the holder and the bar turn by the given angles.
  ui::Button& Bar(float holderDegrees, float barDegrees) {
    engine::GameObject& holder = Turned("Holder", {0, 0, 1280, 720}, holderDegrees);
    engine::GameObject& bar = Turned("Bar", {440, 340, 400, 40}, barDegrees, &holder);
    auto& image = bar.AddComponent<ui::Image>();
    image.SetColor({0.9f, 0.2f, 0.2f, 1.0f});
    auto& button = bar.AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    button.OnClick().AddListener([this] { ++clicks; });
    return button;
  }

  engine::World world;
  engine::InputSystem& input = world.AddSystem<engine::InputSystem>();
  engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  yolkrise::testing::UiTree tree{world};
  int clicks = 0;
};

TEST_F(RotatedElements, ATurnedElementIsDrawnAndHitWhereItIsTurnedTo) {
  struct Case {
    const char* name;
    float holder, bar;
    bool upright;  // lies along x, as laid out, or along y
  };
  const Case cases[] = {
      {"not turned", 0, 0, true},
      {"turned a quarter", 90, 0, false},
      {"a quarter in two halves", 45, 45, false},
      {"turned half way round", 0, 180, true},
  };
  const yolkrise::testing::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Button& bar = Bar(c.holder, c.bar);
    Step();
    const auto file = dir.Path() / (std::string(c.name) + ".png");
    ASSERT_TRUE(render.SaveScreenshot(file));
    const auto png = yolkrise::testing::PngImage::Load(file);
    ASSERT_TRUE(png);
    const yolkrise::testing::Rgba red{230, 51, 51, 255};
    // 160 px off the centre along x, and along y (rows count down from the top).
    EXPECT_EQ(png->Near(640 + 160, 360, red, 12), c.upright);
    EXPECT_EQ(png->Near(640, 360 - 160, red, 12), !c.upright);
    EXPECT_TRUE(png->Near(640, 360, red, 12));

    clicks = 0;
    Tap({640 + 160, 360});
    EXPECT_EQ(clicks, c.upright ? 1 : 0);
    Tap({640, 360 + 160});
    EXPECT_EQ(clicks, 1);
    world.Destroy(&bar.GetGameObject().GetTransform().Parent()->GetGameObject());
    Step();
  }
}

TEST_F(RotatedElements, AClipTurnsItsObjectOverTime) {
  engine::GameObject& object = tree.Element("Burst", {540, 260, 200, 200});
  object.AddComponent<ui::Image>();
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorController::State spin;
  spin.name = "Spin";
  spin.loop = true;
  engine::AnimationClip clip;
  clip.length = 4.0f;
  clip.curves.push_back({"rotation", {{0.0f, {0.0f}}, {4.0f, {-360.0f}}}});
  spin.clip = clip;
  controller->AddState(spin);
  object.AddComponent<engine::Animator>(controller);
  const float seconds[] = {1.0f, 1.0f, 2.5f};  // a quarter, a half, then round once and an eighth
  const float degrees[] = {-90.0f, -180.0f, -45.0f};
  for (int i = 0; i < 3; ++i) {
    for (int frame = 0; frame < static_cast<int>(seconds[i] * 60.0f + 0.5f); ++frame) Step();
    EXPECT_NEAR(object.GetTransform().LocalRotation(), degrees[i], 2.0f) << i;
  }
}

}  // namespace
