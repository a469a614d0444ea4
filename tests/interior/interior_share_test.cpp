// The room-complete popup's share in the running, drawn game: the card shows the finished
// room's picture instead of the bird, the sheet gets that picture with the caption text alone,
// and its answer returns to the rooms screen; in both languages at two window sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/facades/interior_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/desktop_social_plugins.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "interior/screen/interior_popups.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "tests/interior/interior_session.hpp"
#include "tests/support/drawn_texts.hpp"
#include "tests/support/headless_game.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::InteriorUtility;

// Follows one finished room from the RoomComplete popup to the closed share card, with a new
// headless game per window size and the two languages run in turn inside that game. The helper
// reports whether the object at a path below a root is active in the hierarchy. It answers false
// for a null root and for a path that finds nothing, so an EXPECT_FALSE also passes when the
// object is absent. A language pass ends with the card closed and the rooms screen back, which is
// the state the next pass starts from.
bool ShownBelowForInteriorShare(const engine::GameObject* root, const char* path) {
  const engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
  return found && found->GetGameObject().ActiveInHierarchy();
}

TEST(InteriorShare, AFinishedRoomIsSharedWithItsPictureAndTheCardReturnsToTheRooms) {
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {800, 600}}) {
    yolkrise::testing::HeadlessGame game;
    game.DrawAt(width, height);
    ASSERT_TRUE(game.ReachTitleWithAdverts());
    // Fills every piece of room 1 to its MaxUpgrade before the scene loads, so the screen already
    // finds the room finished.
    for (const yolkrise::InteriorFurnitureModel& piece : InteriorUtility::GetRoomModelWithID(1)->FurnitureModelList)
      yolkrise::testing::InteriorSession::Progress(1, piece.FurnitureID, piece.MaxUpgrade);
    ASSERT_TRUE(yolkrise::testing::EnterDrawnInteriorRooms(game));
    auto* screen = game.World().FindObjectOfType<yolkrise::InteriorRoomsScreen>();
    ASSERT_NE(screen, nullptr);
    // Taken while the screen is active, because the card hides it later. The last check tests the
    // Ref itself before using it, so an empty one fails the expectation instead of being
    // dereferenced.
    engine::Ref<engine::GameObject> rooms(&screen->GetGameObject());  // found by type only while shown
    const yolkrise::IGameScene* scene = yolkrise::GameFlowManager::GameScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->ShareUIController(), nullptr) << "the interior scene has its share card";
    engine::GameObject* share = &scene->ShareUIController()->GetGameObject();
    // Scripted ahead of the first share and outside the language loop, so one script answers both
    // passes.
    engine::DesktopSocialPlugins::ScriptShareSheet({"Twitter", true, false});
    // The popup is opened by name alone, so the room it concerns has to be stored beforehand.
    InteriorUtility::SetLastCompletedRoomID(1);

    for (const char* language : {"en", "pt-br"}) {
      // Gives for example "pt-br_800x600", which keeps the screenshots of the four passes in
      // separate files.
      const std::string name = std::string(language) + "_" + std::to_string(width) + "x" + std::to_string(height);
      SCOPED_TRACE(name);
      yolkrise::Localiser::AddCurrentlyAvailableLanguages();
      yolkrise::Localiser::SetCurrentLanguage(language);
      ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName("RoomComplete"));
      game.StepSeconds(0.6);
      auto* popup = game.World().FindObjectOfType<yolkrise::RoomCompletePopupController>();
      ASSERT_NE(popup, nullptr);
      popup->OnShareButtonPressed();
      game.StepSeconds(0.3);  // dressed, not yet captured
      EXPECT_TRUE(ShownBelowForInteriorShare(share, "Card"));
      EXPECT_TRUE(ShownBelowForInteriorShare(share, "Card/Captions/RoomPicture"));
      EXPECT_TRUE(ShownBelowForInteriorShare(share, "Card/Captions/RoomComplete"));
      EXPECT_FALSE(ShownBelowForInteriorShare(share, "Card/Stack")) << "the room, not the bird";
      EXPECT_FALSE(rooms->ActiveInHierarchy()) << "the rooms screen gives way to the card";
      ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() / ("yolkrise_room_share_" + name + ".png")));
      const yolkrise::testing::DrawnTexts texts = yolkrise::testing::DrawnTexts::Collect(share);
      // The streamed front() is evaluated only when the expectation fails, so it is not called on
      // an empty list.
      EXPECT_TRUE(texts.spilling.empty()) << texts.spilling.front();

      game.StepSeconds(3.0);
      // Read only after the three seconds above, which leave time for the capture and the sheet's
      // answer.
      const auto caption = engine::ReadWholeFile(engine::DesktopSocialPlugins::SharedFolder() /
                                                 engine::DesktopSocialPlugins::kCaptionFile);
      ASSERT_TRUE(caption);
      EXPECT_EQ(*caption, yolkrise::Localiser::Localise("share.caption")) << "the rooms' caption has no score";
      EXPECT_FALSE(ShownBelowForInteriorShare(share, "Card")) << "the sheet's answer closes the card";
      EXPECT_TRUE(rooms && rooms->ActiveInHierarchy()) << "back on the rooms screen";
    }
  }
}

}  // namespace
