// What the interior does with broken or unusual data: a room whose object cannot be made, no
// room enabled, an advert amount that is no amount, a tier that pays nothing, a room without
// a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/rooms/room_character_ui_controller.hpp"
#include "interior/scene/interior_room_assembler.hpp"
#include "interior/scene/interior_scene_manager.hpp"
#include "interior/screen/interior_popups.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "tests/interior/interior_session.hpp"

namespace {

using yolkrise::InteriorRoomAssembler;
using yolkrise::InteriorRoomsScreen;

// Odd data is planted in the catalogue, the save or the configuration, and the interior must still
// come up in a usable state. Enter loads the scene and waits until the assembler reports the house
// built. Changes to rooms, progress or tiers come before Enter, because the house is built from
// them; the last completed room is set afterwards, as its popup is opened later. Log lines are
// checked as well, so a fallback does not pass silently.
class InteriorFaults : public ::testing::Test, protected yolkrise::testing::InteriorSession {
 protected:
  bool Enter() {
    // Marks the tutorial as seen before the scene loads, so that its popup does not open over the
    // screen under test.
    vantrel::SettingsStoreUtility::SetBool(InteriorRoomsScreen::kDidShowTutorialKey, true);
    if (!yolkrise::GameFlowManager::LoadInteriorRoomsScene() || !game.StepUntilScene("InteriorScene", 10.0)) return false;
    // The assembler may not exist in the first frames, hence the null check; after 5 seconds the
    // wait gives up and Enter returns false.
    const bool built = game.StepUntil([this] { return Assembler() && Assembler()->IsAssembled(); }, 5.0);
    game.Step(2);
    return built;
  }
  InteriorRoomAssembler* Assembler() { return game.World().FindObjectOfType<InteriorRoomAssembler>(); }
  InteriorRoomsScreen* Screen() { return game.World().FindObjectOfType<InteriorRoomsScreen>(); }
};

TEST_F(InteriorFaults, ARoomWhoseObjectCannotBeMadeIsLeftOutAndTheRoomsBelowKeepTheirState) {
  ASSERT_TRUE(started);
  // Index 1 is room 2, the middle floor. The steps saved below, 3, 2 and 1, finish all three
  // pieces of room 1, so the missing room is the very next one.
  manager->Database().RoomModelList[1].RoomAsset = engine::AssetReference("Interior/Rooms/Missing");
  Progress(1, 1, 3);
  Progress(1, 2, 2);
  Progress(1, 3, 1);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(game.log.Contains("the object of room 2 could not be made"));
  const auto& rooms = Assembler()->RoomList();
  // The list closes the gap: index 1 now holds room 3, so a position in it cannot be turned into a
  // room number by adding one.
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(rooms[0].Get()->RoomID(), 1);
  EXPECT_EQ(rooms[1].Get()->RoomID(), 3);
  EXPECT_FALSE(rooms[0].Get()->IsLocked());
  // Three floors of 8 on a ground of 1 would end at 25; the missing room must not take up a floor.
  EXPECT_LT(Assembler()->NextRoomY(), 1.0f + 8.0f * 3.0f);
}

TEST_F(InteriorFaults, WithNoRoomEnabledNothingIsBuiltTheRoofSitsOnTheGroundAndNothingIsOffered) {
  ASSERT_TRUE(started);
  for (auto& room : manager->Database().RoomModelList) room.IsEnabled = false;
  yolkrise::CoinUtility::SetCoins(500);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(Assembler()->RoomList().empty());
  EXPECT_FLOAT_EQ(Assembler()->Roof()->GetTransform().LocalPosition().y, 1.0f);
  const auto* scene = game.World().FindObjectOfType<yolkrise::InteriorSceneManager>();
  // Even without a floor the camera's limits must not cross.
  EXPECT_GE(scene->Camera()->MaxY, scene->Camera()->MinY);
  EXPECT_EQ(Screen()->CurrentRoom(), nullptr);
  // 500 coins would pay for a step, so an unchanged wallet shows that the tap did nothing without
  // a current room.
  Screen()->OnCoinsRVButtonTapped();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), 500);
}

TEST_F(InteriorFaults, AnAdvertAmountThatIsNoAmountGivesTheDefaultAndATierPayingNothingPaysNothing) {
  ASSERT_TRUE(started);
  // Zero is refused like a negative amount: both give 200, while the 75 set further down is used
  // as it stands.
  for (const int configured : {0, -40}) {
    SCOPED_TRACE(configured);
    yolkrise::SharedAppConfig::LocalConfig()->GameConfig.InteriorRoomsCoinsRVAmmount = configured;
    EXPECT_EQ(InteriorRoomsScreen::RVCoinsAmount(), 200);
  }
  EXPECT_TRUE(game.log.Contains("the advert's coins are configured at -40"));
  yolkrise::SharedAppConfig::LocalConfig()->GameConfig.InteriorRoomsCoinsRVAmmount = 75;
  EXPECT_EQ(InteriorRoomsScreen::RVCoinsAmount(), 75);

  // Set before entering, so the bird in the bottom room already finds tiers that pay 0.
  for (auto& tier : *yolkrise::SharedAppConfig::LocalConfig()->HouseProgression) tier.CoinsGenerated = 0;
  yolkrise::CoinUtility::SetCoins(10);
  ASSERT_TRUE(Enter());
  auto* generator = Assembler()->RoomList()[0].Get()->GetGameObject().GetComponentInChildren<yolkrise::RoomCharacterUIController>(true);
  ASSERT_NE(generator, nullptr);
  generator->OnCoinGeneratorButtonTapped();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), 10);
  // A tap that paid nothing must not start the wait for the next payment.
  EXPECT_FALSE(generator->Cooldown()->IsCooldownOngoing());
}

TEST_F(InteriorFaults, ARoomBeyondThePicturesShowsNoPicture) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(Enter());
  // Any number past the available pictures would do; the popup has to open all the same, just
  // without a picture.
  yolkrise::InteriorUtility::SetLastCompletedRoomID(9);
  ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName("RoomComplete"));
  game.StepSeconds(0.5);
  auto* popup = game.World().FindObjectOfType<yolkrise::RoomCompletePopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ShownPicture(), nullptr);
  EXPECT_TRUE(game.log.Contains("no picture for room 9"));
  // The argument counts from 0, so 2 is the third picture. It also shows that a popup without a
  // picture can still be given one.
  popup->SetImage(2);
  ASSERT_NE(popup->ShownPicture(), nullptr);
  EXPECT_NE(popup->ShownPicture()->Name().find("room_complete_3"), std::string::npos);
}

}  // namespace
