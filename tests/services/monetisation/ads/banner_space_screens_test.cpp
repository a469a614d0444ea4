// The title as the application draws it headless, in both languages and at two window
// sizes: the banner at the bottom centre over the strip the title keeps free for it, and
// after the remove-ads purchase neither the banner nor the strip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/facades/ads_manager.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "services/monetisation/ads/banner_size_helper.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/png_image.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

// Reference colour for the pixel counts. The counting helper hands it to Near with 14, so shades
// slightly off it still count as banner.
constexpr yolkrise::testing::Rgba kBannerStripColour{51, 56, 77, 255};

// The name alone decides the path, so two pictures with the same name would overwrite each other
// in the temporary directory.
std::filesystem::path BannerSpacePicture(const std::string& name) {
  return std::filesystem::temp_directory_path() / name;
}

// Counts over a half-open rectangle: x1 and y1 are excluded, and an empty range gives 0. At 1280 x
// 720 the banner check covers columns 490 to 789 and rows 675 to 719, which is 300 * 45 = 13500
// pixels, and needs more than 12150 of them to match.
int BannerColouredPixels(const yolkrise::testing::PngImage& image, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.Near(x, y, kBannerStripColour, 14)) ++count;
  return count;
}

// Measures the first child of TestBanner, not the object itself. With no banner, or one without
// children, the result is an empty Rect, so the size checks fail instead of the test crashing. A
// first child must carry a RectTransform, because the pointer is used unchecked.
engine::Rect BannerOnScreen(engine::World& world) {
  engine::GameObject* strip = world.FindGameObject("TestBanner");
  if (!strip || strip->GetTransform().Children().empty()) return {};
  return strip->GetTransform().Children().front()->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
}

class BannerSpaceScreens : public ::testing::TestWithParam<std::pair<int, int>> {};

// Both languages run in one game with adverts on, and the purchase comes last because it removes
// the banner that the loop measures.
TEST_P(BannerSpaceScreens, TheTitleKeepsTheBannersStripFreeUntilAdvertsAreRemoved) {
  const auto [width, height] = GetParam();
  yolkrise::testing::HeadlessGame game;
  game.DrawAt(width, height);
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  engine::GameObject* title = game.World().FindGameObject("TitleUI");
  ASSERT_NE(title, nullptr);
  engine::Transform* mainTransform = title->GetTransform().Find("Main");
  ASSERT_NE(mainTransform, nullptr);
  engine::GameObject* main = &mainTransform->GetGameObject();
  ASSERT_NE(main->GetComponent<yolkrise::BannerSizeHelper>(), nullptr);
  // Asks for the rectangle anew on each call. A value stored here would go stale once the language
  // changes or the strip is given back.
  const auto mainOnScreen = [&] { return main->GetComponent<engine::ui::RectTransform>()->ScreenRect(); };
  const std::string size = std::to_string(width) + "x" + std::to_string(height);

  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    game.StepSeconds(0.5);
    // A screen that reports no density: 88 pixels kept free, a 320 x 50 banner inside them.
    EXPECT_NEAR(mainOnScreen().y, 88.0f, 1.0f);
    // Screen y runs upwards from the bottom edge, so the bottom margin and the height must add up
    // to the window: 88 + 632 = 720 at the larger size.
    EXPECT_NEAR(mainOnScreen().y + mainOnScreen().height, static_cast<float>(height), 1.0f);
    const engine::Rect banner = BannerOnScreen(game.World());
    EXPECT_NEAR(banner.y, 0.0f, 0.5f);
    EXPECT_NEAR(banner.height, 50.0f, 1.0f);
    EXPECT_NEAR(banner.width, 320.0f, 1.0f);
    EXPECT_NEAR(banner.x + banner.width / 2.0f, static_cast<float>(width) / 2.0f, 1.0f);
    // Looser than the exact sizes above: 0 + 50 stays under 88, which leaves 38 pixels between
    // banner and title.
    EXPECT_LE(banner.y + banner.height, mainOnScreen().y) << "the banner lies in the strip kept for it";

    // Language and window size are both part of the name, so no pass replaces the picture of
    // another.
    const auto file = BannerSpacePicture("yolkrise_title_banner_space_" + std::string(language) + "_" + size + ".png");
    ASSERT_TRUE(game.Screenshot(file));
    const auto picture = yolkrise::testing::PngImage::Load(file);
    ASSERT_TRUE(picture);
    // Rows of the picture run from the top.
    EXPECT_GT(BannerColouredPixels(*picture, width / 2 - 150, height - 45, width / 2 + 150, height), 300 * 45 * 9 / 10);
    // Stops 90 rows above the bottom, two more than the strip's 88, so the strip's upper edge
    // cannot count. At a height of 720 that checks rows 0 to 629.
    EXPECT_EQ(BannerColouredPixels(*picture, 0, 0, width, height - 90), 0);
  }

  // Bought: the banner goes and the title takes the whole screen again.
  yolkrise::SaveFileAccessor::BoughtIAP()->Products.push_back({"remove_ads", true});
  // The purchase is already in the save when the adverts are switched off, so the two agree from
  // here on.
  vantrel::ads::AdsManager::DisableAdsFromIAP();
  game.StepSeconds(0.5);
  EXPECT_EQ(game.World().FindGameObject("TestBanner"), nullptr);
  // Zero here shows that the space itself was released. A banner that merely vanished would leave
  // the title 88 pixels short.
  EXPECT_FLOAT_EQ(engine::Screen::ReservedBottom(), 0.0f);
  EXPECT_NEAR(mainOnScreen().y, 0.0f, 0.5f);
  EXPECT_NEAR(mainOnScreen().height, static_cast<float>(height), 1.0f);
  const auto file = BannerSpacePicture("yolkrise_title_no_adverts_" + size + ".png");
  ASSERT_TRUE(game.Screenshot(file));
  const auto picture = yolkrise::testing::PngImage::Load(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(BannerColouredPixels(*picture, 0, 0, width, height), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BannerSpaceScreens, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace
