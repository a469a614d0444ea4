// The interior drawn headless as a player first sees it, in both languages and at two window
// sizes: the stacked house, the current room's badge, the roof, the coins, the build button
// and the silhouette of the skin the room wins; each picture is kept in the temporary folder
// to be looked at, and every text of the screen stays inside its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/facades/coin_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/scene/interior_room_assembler.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "tests/interior/interior_session.hpp"
#include "tests/support/headless_game.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

bool InteriorPictureInside(const engine::Rect& inner, const engine::Rect& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

class InteriorPicture : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(InteriorPicture, TheHouseTheBadgeTheRoofTheCoinsAndTheBuildButtonShowInBothLanguages) {
  const auto [width, height] = GetParam();
  yolkrise::testing::HeadlessGame game;
  game.DrawAt(width, height);
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  yolkrise::testing::EndedLiveEvents events({{"player.owl"}});
  yolkrise::CoinUtility::SetCoins(120);
  ASSERT_TRUE(yolkrise::testing::EnterDrawnInteriorRooms(game));
  // One step bought: the badge reads 1/3.
  auto* screen = game.World().FindObjectOfType<yolkrise::InteriorRoomsScreen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->CurrentRoom(), nullptr);
  screen->CurrentRoom()->UpgradeFurniture(false);
  game.StepSeconds(1.5);
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    screen->RefreshActionButton();
    screen->UpdateRoomProgressSlider();
    game.StepSeconds(1.2);
    const std::string name = std::string("yolkrise_interior_") + language + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() / name));
    engine::FontCache fonts;
    int texts = 0;
    for (const engine::ui::Canvas* canvas : engine::ui::Canvas::RootCanvasesInDrawingOrder()) {
      std::vector<engine::ui::UiElement> elements;
      canvas->CollectElements(elements);
      for (const engine::ui::UiElement& e : elements) {
        const auto* text = dynamic_cast<const engine::ui::Text*>(e.graphic);
        if (!text || text->GetText().empty() || e.alpha <= 0.01f) continue;
        const auto* rect = text->GetRectTransform();
        if (!rect) continue;
        ++texts;
        EXPECT_TRUE(InteriorPictureInside(text->DrawnRect(fonts), rect->ScreenRect(), 2.0f))
            << text->GetGameObject().Name() << " \"" << text->GetText() << "\" spills out of its box";
      }
    }
    EXPECT_GT(texts, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(TwoWindowSizes, InteriorPicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace
