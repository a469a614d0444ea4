// The store's selected panel as a player sees it: the chosen skin's own object drawn on the
// canvas, live, rather than its still icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/skins/skinnable_display_component.hpp"
#include "economy/store/player_skin_store_selected_item_ui_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/object_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/store_items.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

constexpr Rgba kMagenta{255, 0, 255, 255};

// Pixels of that colour inside the panel's picture rectangle.
int CountInside(const PngImage& image, const engine::Rect& box, Rgba colour) {
  int count = 0;
  const int top = engine::Screen::Height() - static_cast<int>(box.y + box.height);
  for (int y = top; y < top + static_cast<int>(box.height); ++y)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) count += image.Near(x, y, colour) ? 1 : 0;
  return count;
}

PngImage Frame(yolkrise::testing::HeadlessGame& game) {
  // A folder of this run's own: other runs of the suite may be drawing at the same time.
  static const yolkrise::testing::TempDir dir;
  const auto file = dir.Path() / "store_skin_object.png";
  EXPECT_TRUE(game.Screenshot(file));
  return *PngImage::Load(file);
}

TEST(StoreSkinObject, TheSelectedPanelDrawsTheChosenSkinsObjectAsItIsAndAsItAnimates) {
  yolkrise::testing::HeadlessGame game;
  game.DrawAt(1280, 720);
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  yolkrise::GameModeLauncher::HandleSkinButtonPressed();
  game.StepSeconds(0.6);
  const auto toggles = yolkrise::testing::StoreItemToggles(game.World());
  ASSERT_GT(toggles.size(), 3u);
  toggles[3]->SetIsOn(true);
  game.StepSeconds(0.6);

  const auto* panel = game.World().FindObjectOfType<yolkrise::PlayerSkinStoreSelectedItemUIController>();
  ASSERT_NE(panel, nullptr);
  const engine::Transform* shown = panel->GetTransform().Find("SkinObject");
  ASSERT_NE(shown, nullptr);
  auto* picture = shown->GetGameObject().GetComponent<engine::ui::ObjectImage>();
  auto* display = shown->GetGameObject().GetComponent<vantrel::runtime::SkinnableDisplayComponent>();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(display, nullptr);
  engine::GameObject* skin = picture->Target();
  ASSERT_NE(skin, nullptr) << "the skin object is shown";
  EXPECT_EQ(skin, display->CurrentDisplay());
  const engine::Transform* still = picture->GetTransform().Parent()->Find("Picture");
  ASSERT_NE(still, nullptr);
  EXPECT_FALSE(still->GetGameObject().ActiveSelf()) << "the still icon gives way to the object";
  for (const engine::Renderer* renderer : skin->GetComponentsInChildren<engine::Renderer>(true))
    EXPECT_FALSE(renderer->Enabled()) << "no world camera draws the skin where it lies";

  // What the object looks like now is what the panel draws.
  auto* body = skin->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(body, nullptr);
  const engine::Rect box = picture->GetRectTransform()->ScreenRect();
  EXPECT_EQ(CountInside(Frame(game), box, kMagenta), 0);
  body->SetColor({1.0f, 0.0f, 1.0f, 1.0f});
  game.StepSeconds(0.05);
  EXPECT_GT(CountInside(Frame(game), box, kMagenta), 1000);
  // Its own animator moves the picture: the cheer alternates the body's shape.
  auto* animator = skin->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetBool("IsVictory", true);
  std::set<int> sizes;
  for (int i = 0; i < 6; ++i) {
    game.StepSeconds(0.09);
    sizes.insert(CountInside(Frame(game), box, kMagenta));
  }
  EXPECT_GE(sizes.size(), 2u) << "the drawn body changes as the object's animation runs";

  // Another choice shows that skin's object, and the first one is gone.
  const engine::Ref<engine::GameObject> first(skin);
  toggles[1]->SetIsOn(true);
  game.StepSeconds(0.6);
  ASSERT_NE(picture->Target(), nullptr);
  EXPECT_NE(picture->Target(), first.Get());
  EXPECT_EQ(first.Get(), nullptr);
}

}  // namespace
