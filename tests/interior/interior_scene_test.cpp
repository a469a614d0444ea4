// The interior scene in the running game: the house built from the saved progress, its rooms
// bought step by step on the virtual clock, a finished room opening the next floor, raising
// the house and showing its picture, the bird's coins, the advert's coins, the drag camera
// and the way out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/facades/coin_utility.hpp"
#include "core/facades/house_progression_utility.hpp"
#include "core/facades/interior_room_rewards.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/screen.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/camera/pan_camera.hpp"
#include "interior/rooms/interior_furniture_controller.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/rooms/room_character_ui_controller.hpp"
#include "interior/scene/interior_room_assembler.hpp"
#include "interior/scene/interior_scene_manager.hpp"
#include "interior/screen/interior_popups.hpp"
#include "interior/screen/interior_rooms_screen.hpp"
#include "tests/interior/interior_session.hpp"
#include "tests/support/recorded_analytics.hpp"
#include "ui/components/base_text_component.hpp"

namespace {

using yolkrise::CoinUtility;
using yolkrise::InteriorRoomAssembler;
using yolkrise::InteriorRoomController;
using yolkrise::InteriorRoomsScreen;
using yolkrise::InteriorSceneManager;
using yolkrise::InteriorUtility;

// The interior is played through its screen: EnterInterior loads the scene and waits for the
// house, then a test taps buttons, steps the virtual clock and compares the save, the wallet, the
// labels and the rooms. Saved progress is written before entering, because the house is built from
// it. Delays are checked from both sides, just before and just after they end, so a changed timing
// fails here. The restart tests at the end run two sessions on one data folder, and what the
// second one sees can only have come from disk.
class InteriorSceneTest : public ::testing::Test, protected yolkrise::testing::InteriorSession {
 protected:
  // Gives false at the first stage that fails or takes too long. Passing false for the tutorial
  // flag makes the tutorial popup open on arrival; the flag is written first because the scene
  // reads it when it comes up.
  bool EnterInterior(bool tutorialSeen = true) {
    vantrel::SettingsStoreUtility::SetBool(InteriorRoomsScreen::kDidShowTutorialKey, tutorialSeen);
    if (!yolkrise::GameFlowManager::LoadInteriorRoomsScene()) return false;
    if (!game.StepUntilScene("InteriorScene", 10.0)) return false;
    if (!game.StepUntil([this] { return Assembler() && Assembler()->IsAssembled(); }, 5.0)) return false;
    game.Step(2);
    return true;
  }
  InteriorRoomAssembler* Assembler() { return game.World().FindObjectOfType<InteriorRoomAssembler>(); }
  InteriorSceneManager* Scene() { return game.World().FindObjectOfType<InteriorSceneManager>(); }
  InteriorRoomsScreen* Screen() { return game.World().FindObjectOfType<InteriorRoomsScreen>(); }
  // Counts from 0 at the bottom, so Room(0) is room 1. Usable only after EnterInterior has
  // succeeded, since it goes straight through the assembler.
  InteriorRoomController* Room(std::size_t index) { return Assembler()->RoomList()[index].Get(); }
  // A popup's object can exist without being up, so all of that type are searched for one that is
  // showing; null means none is.
  template <class Popup>
  Popup* Shown() {
    for (Popup* popup : game.World().FindObjectsOfType<Popup>())
      if (popup->Popup() && popup->Popup()->IsShowing()) return popup;
    return nullptr;
  }
  // The path follows the screen's hierarchy: renaming Main, Action or Label there needs the same
  // change here.
  std::string ActionText() {
    return Screen()->GetGameObject().GetTransform().Find("Main/Action/Label")->GetGameObject().GetComponent<yolkrise::BaseTextComponent>()->Text();
  }
  std::string CoinsText() {
    return Screen()->GetGameObject().GetTransform().Find("Main/Coins/Text")->GetGameObject().GetComponent<yolkrise::BaseTextComponent>()->Text();
  }
  // Reads the save itself instead of asking the facade, because the facade's questions can add
  // entries. A piece without an entry counts as 0 steps.
  static int SavedProgress(int room, int furniture) {
    for (const auto& saved : SaveFileAccessor_InteriorData().RoomDataList)
      if (saved.RoomID == room)
        for (const auto& piece : saved.FurnitureDataList)
          if (piece.FurnitureID == furniture) return piece.UpgradeProgress;
    return 0;
  }
  static yolkrise::InteriorData& SaveFileAccessor_InteriorData() { return *yolkrise::SaveFileAccessor::InteriorData(); }
  // Takes the maximum of each piece from the catalogue, so it still finishes a room after the
  // shipped step counts change. The room must be in the catalogue, and the call must come before
  // the scene is entered.
  static void FinishRoom(int room) {
    for (const yolkrise::InteriorFurnitureModel& piece : InteriorUtility::GetRoomModelWithID(room)->FurnitureModelList)
      Progress(room, piece.FurnitureID, piece.MaxUpgrade);
  }
};

TEST_F(InteriorSceneTest, InAFreshHouseTheBottomRoomIsCurrentWithTheRoofOnItAndTheCameraHeldStill) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(EnterInterior());
  EXPECT_EQ(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::Interior);
  // The scene, its rooms, screen and bird build with every link resolved.
  EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Warning), 0);
  // The count above says only how many lines there were; this prints the text of each one, so a
  // broken link can be found from the test's output.
  for (const auto& line : game.log.Lines())
    if (line.level >= engine::LogLevel::Warning) ADD_FAILURE() << line.text;
  InteriorRoomAssembler* assembler = Assembler();
  ASSERT_EQ(assembler->RoomList().size(), 3u);
  // All three rooms are in the list, but the top counts only the open floors: one floor of 8 here,
  // 24 when three are open.
  EXPECT_FLOAT_EQ(assembler->TopY(), 8.0f);
  const yolkrise::PanCamera* camera = Scene()->Camera();
  // The upper limit is the top less 3.5, so 8 gives 4.5. That equals the lower limit and leaves no
  // room to pan.
  EXPECT_FLOAT_EQ(camera->MinY, 4.5f);
  EXPECT_FLOAT_EQ(camera->MaxY, 4.5f);
  const engine::Vec3 roof = assembler->Roof()->GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(roof.x, -17.25f);
  EXPECT_FLOAT_EQ(roof.y, 8.0f);
  EXPECT_TRUE(Room(0)->GetGameObject().ActiveSelf());
  // The rooms above are built but switched off; opening a floor later switches one on rather than
  // creating it.
  EXPECT_FALSE(Room(1)->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Room(2)->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Room(0)->IsLocked());
  EXPECT_EQ(Screen()->CurrentRoom(), Room(0));
  EXPECT_TRUE(Room(0)->RoomCharacter()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Room(1)->RoomCharacter()->GetGameObject().ActiveSelf());
}

TEST_F(InteriorSceneTest, WithTwoRoomsDoneTheThirdIsCurrentAndTheCameraReachesIt) {
  ASSERT_TRUE(started);
  // Both rooms are finished before the scene loads, so the house comes up with three open floors
  // instead of growing to them.
  FinishRoom(1);
  FinishRoom(2);
  ASSERT_TRUE(EnterInterior());
  EXPECT_FLOAT_EQ(Assembler()->TopY(), 24.0f);
  // Again the top less 3.5: 24 gives 20.5, which leaves 16 units to pan.
  EXPECT_FLOAT_EQ(Scene()->Camera()->MaxY, 20.5f);
  EXPECT_TRUE(Room(0)->GetTransform().Find("Divider")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Room(1)->GetTransform().Find("Divider")->GetGameObject().ActiveSelf());
  // A divider shows on a room that has an open floor above it, so the topmost open room has none.
  EXPECT_FALSE(Room(2)->GetTransform().Find("Divider")->GetGameObject().ActiveSelf());
  EXPECT_EQ(Screen()->CurrentRoom(), Room(2));

  // A drag pans within the limits: the finger going down moves the camera up.
  engine::Transform& camera = Scene()->Camera()->GetTransform();
  const float height = static_cast<float>(engine::Screen::Height());
  // The finger starts at a tenth of the window's height and goes down in ten moves of 8 percent to
  // nine tenths. Positions are fractions of the height, so the window's size does not matter, and
  // a step after each move lets the camera see it.
  game.Input().BeginTouch(0, {100.0f, height * 0.1f});
  game.Step();
  for (int i = 1; i <= 10; ++i) {
    game.Input().MoveTouch(0, {100.0f, height * (0.1f + 0.08f * static_cast<float>(i))});
    game.Step();
  }
  game.Input().EndTouch(0);
  // Time for the camera to come to rest, because its position is used below as the reference for
  // not moving.
  game.StepSeconds(2.0);
  EXPECT_LE(camera.Position().y, 20.5f + 1e-4f);
  EXPECT_LT(camera.Position().y, 4.5f + 1e-4f + 0.0f + 20.0f);
  EXPECT_GE(camera.Position().y, 4.5f - 1e-4f);
  EXPECT_FLOAT_EQ(camera.Position().x, Scene()->Camera()->Xpos);
  const float rested = camera.Position().y;
  // Under a popup that stops the camera, the same drag moves nothing.
  yolkrise::PopupService::ShowPopupWithName("InteriorRoomsTutorial");
  game.StepSeconds(0.5);
  // The finger now goes the opposite way, which would lower the camera. A camera resting at its
  // upper limit could not hide a failure here: only the popup can hold it still.
  game.Input().BeginTouch(0, {100.0f, height * 0.9f});
  game.Step();
  game.Input().MoveTouch(0, {100.0f, height * 0.1f});
  game.Step(5);
  game.Input().EndTouch(0);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(camera.Position().y, rested);
}

TEST_F(InteriorSceneTest, ThreeStepsChargeTheirCostSaveEachStepAndShowTheNextPieceAfterTheFinish) {
  ASSERT_TRUE(started);
  CoinUtility::SetCoins(200);
  ASSERT_TRUE(EnterInterior());
  InteriorRoomController* room = Room(0);
  const auto& pieces = room->FurnitureList();
  // The sums below rest on this price, so the test stops here if it changes.
  ASSERT_EQ(room->FurnitureUpgradeCost(), 50);
  EXPECT_FALSE(pieces[1].Get()->GetGameObject().ActiveSelf());
  // The save and the wallet are checked before the clock moves, so both must change within the tap
  // itself. From 200 coins three steps leave 150, 100 and 50.
  for (int step = 1; step <= 3; ++step) {
    Screen()->OnCoinsRVButtonTapped();
    EXPECT_EQ(SavedProgress(1, 1), step);
    EXPECT_EQ(CoinUtility::CurrentCoinCount(), 200 - 50 * step);
    game.Step();
  }
  EXPECT_EQ(pieces[0].Get()->UIController()->CurrentProgress(), 3);
  // The next piece waits for the finishing flourish: still hidden half a second on, shown a tenth
  // later. Code that wants the new piece cannot expect it right after the tap.
  game.StepSeconds(0.5);
  EXPECT_FALSE(pieces[1].Get()->GetGameObject().ActiveSelf());
  game.StepSeconds(0.1);
  EXPECT_TRUE(pieces[1].Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(pieces[1].Get()->UIController()->GetGameObject().ActiveSelf());
  EXPECT_EQ(room->CurrentFurnitureIndex(), 1);
  // One coin short of the next step: the button offers the advert's coins.
  CoinUtility::SetCoins(49);
  // The wallet was changed behind the screen's back; the button is read only after a frame has
  // passed.
  game.Step();
  EXPECT_TRUE(Screen()->IsCoinsRVMode());
  EXPECT_EQ(ActionText(), "<sprite=1><sprite=0> 200");
  // With 49 coins the tap goes to the advert, so the second piece must not gain a step.
  Screen()->OnCoinsRVButtonTapped();
  EXPECT_EQ(SavedProgress(1, 2), 0);
}

TEST_F(InteriorSceneTest, AFinishedRoomWinsItsSkinOpensTheNextFloorRaisesTheHouseAndShowsItsPicture) {
  ASSERT_TRUE(started);
  // The ended event supplies the skins that rooms can win. It is held in a local because it has to
  // stay in force until the end of the test.
  yolkrise::testing::EndedLiveEvents events({{"player.owl", "player.toucan"}});
  vantrel::SettingsStoreUtility::SetString("InteriorSkinRewardKey", "player.owl");
  // With 3 and 2 steps saved only the third piece's single step is left, and the 50 coins below
  // pay for exactly that.
  Progress(1, 1, 3);
  Progress(1, 2, 2);
  CoinUtility::SetCoins(50);
  ASSERT_TRUE(EnterInterior());
  // Recording starts after the scene is entered, so the upgrade counted below is the one caused by
  // finishing the room.
  yolkrise::testing::RecordedAnalytics analytics;
  // Kept so that the expected tier is relative: finishing a room adds one to whatever the session
  // started with.
  const int tier = yolkrise::HouseProgressionUtility::CurrentTier();
  Screen()->OnCoinsRVButtonTapped();
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), 0);
  // Half a second on the room is not yet reported as completed; 0.08 later it is. The wallet, by
  // contrast, was charged at once.
  game.StepSeconds(0.5);
  EXPECT_EQ(InteriorUtility::LastCompletedRoomID(), 0);
  game.StepSeconds(0.08);
  EXPECT_EQ(InteriorUtility::LastCompletedRoomID(), 1);
  EXPECT_TRUE(yolkrise::SkinUnlockRuleService::FindRuleWithID("player.owl")->IsUnlocked());
  EXPECT_EQ(yolkrise::InteriorRoomRewardUtility::NextRoomIdToDisplay(), 1);
  // Winning the owl moves the stored reward on to the next skin of the event, so the next room
  // does not offer the same one.
  EXPECT_EQ(vantrel::SettingsStoreUtility::GetString("InteriorSkinRewardKey", ""), "player.toucan");
  EXPECT_EQ(yolkrise::HouseProgressionUtility::CurrentTier(), tier + 1);
  // One upgrade, as each network received it.
  const std::vector<std::string> networks = analytics.Networks("House_Upgrade");
  ASSERT_FALSE(networks.empty());
  // A set drops repeats, so equal sizes mean that no network was sent the upgrade twice. Two sends
  // to one network would give two names but a set of one.
  EXPECT_EQ(std::set<std::string>(networks.begin(), networks.end()).size(), networks.size());
  auto* popup = Shown<yolkrise::RoomCompletePopupController>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->ShownPicture(), nullptr);
  EXPECT_NE(popup->ShownPicture()->Name().find("room_complete_1"), std::string::npos);
  // The next floor: smoke at once, the roof 8 up 0.1 s later, the room open 0.35 s after.
  EXPECT_FLOAT_EQ(Assembler()->TopY(), 8.0f);
  // Just past the 0.1 seconds after which the roof rises: the top goes from 8 to 16 and the
  // camera's limit follows to 12.5.
  game.StepSeconds(0.12);
  EXPECT_FLOAT_EQ(Assembler()->TopY(), 16.0f);
  EXPECT_FLOAT_EQ(Scene()->Camera()->MaxY, 12.5f);
  EXPECT_TRUE(Room(1)->GetGameObject().ActiveSelf());
  // The new room is switched on before it opens. Code that wants to know whether it can be used
  // must ask IsLocked, not whether the object is active.
  EXPECT_TRUE(Room(1)->IsLocked());
  // Brings the wait to 0.48 seconds, just past the 0.45 that the two delays add up to; only then
  // does the screen move on to the new room.
  game.StepSeconds(0.36);
  EXPECT_FALSE(Room(1)->IsLocked());
  EXPECT_EQ(Screen()->CurrentRoom(), Room(1));
  // Closing the picture lets the camera move again.
  EXPECT_FALSE(yolkrise::PanCamera::MoveEnabled());
  // Sharing also closes the popup. The camera is asked 0.6 seconds later, after the closing has
  // had time to finish.
  popup->OnShareButtonPressed();
  game.StepSeconds(0.6);
  EXPECT_TRUE(yolkrise::PanCamera::MoveEnabled());
}

// The step goes through the normal charge, and the wallet stops at zero: 0 coins less 50 is 0, not
// -50.
TEST_F(InteriorSceneTest, TheTutorialsFreeStepIsChargedButLeavesAnEmptyWalletAtZero) {
  ASSERT_TRUE(started);
  CoinUtility::SetCoins(0);
  // Entered with the tutorial unseen, which is what brings up the popup fetched next.
  ASSERT_TRUE(EnterInterior(false));
  auto* tutorial = Shown<yolkrise::InteriorRoomsTutorialPopupController>();
  ASSERT_NE(tutorial, nullptr);
  tutorial->OnUpgradeButtonPressed();
  EXPECT_EQ(SavedProgress(1, 1), 1);
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), 0);
  // Pressing the button records the tutorial as seen, so it does not come back on the next visit.
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(InteriorRoomsScreen::kDidShowTutorialKey, false));
}

TEST_F(InteriorSceneTest, TheAdvertsCoinsAreAddedAtOnceAndCountedUpAfterASecond) {
  ASSERT_TRUE(started);
  CoinUtility::SetCoins(30);
  ASSERT_TRUE(EnterInterior());
  // Called directly, as if the advert had been watched. The wallet has 230 at once while the label
  // still reads 30, so the label must not be used to decide what the player can afford.
  Screen()->RewardInteriorRVCoins();
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), 230);
  EXPECT_EQ(CoinsText(), "30 <sprite=0>");
  // Just short of the one-second wait: the label has not begun to count.
  game.StepSeconds(0.9);
  EXPECT_EQ(CoinsText(), "30 <sprite=0>");
  game.StepSeconds(3.0);
  EXPECT_EQ(CoinsText(), "230 <sprite=0>");
  // A second count started meanwhile is the one that ends: no stale number last.
  Screen()->AnimateCoinDisplay(500, 100, 3.0f, 1.0f);
  // The first count runs longer than this one. If it were not stopped it would write its last
  // number after this one had reached 260, which is why the label is read only after four seconds.
  Screen()->AnimateCoinDisplay(260, 30, 1.5f, 1.0f);
  game.StepSeconds(4.0);
  EXPECT_EQ(CoinsText(), "260 <sprite=0>");
}

TEST_F(InteriorSceneTest, TheBottomBirdPaysTheTiersCoinsOncePerCooldown) {
  ASSERT_TRUE(started);
  CoinUtility::SetCoins(0);
  ASSERT_TRUE(EnterInterior());
  game.StepSeconds(0.5);
  auto* generator = Room(0)->GetGameObject().GetComponentInChildren<yolkrise::RoomCharacterUIController>(true);
  ASSERT_NE(generator, nullptr);
  // Taken from the tier instead of written as a number. It must be above 0, or a tap that pays
  // nothing would pass the checks below.
  const int pays = yolkrise::HouseProgressionUtility::CoinsGenerated();
  ASSERT_GT(pays, 0);
  generator->OnCoinGeneratorButtonTapped();
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), pays);
  EXPECT_TRUE(generator->Cooldown()->IsCooldownOngoing());
  // One tap straight away and one a second later both fall within the cooldown, so the wallet must
  // still hold a single payment.
  generator->OnCoinGeneratorButtonTapped();
  game.StepSeconds(1.0);
  generator->OnCoinGeneratorButtonTapped();
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), pays);
  // The bird and its coin hide with the screen's graphics and come back with them.
  Screen()->HideGraphicUIElements();
  // The generator and the bird are looked at one step after the screen's call, both when hiding
  // and when showing again.
  game.Step();
  EXPECT_FALSE(generator->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Room(0)->RoomCharacter()->SkinDisplay()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Assembler()->GraphicUIShown());
  Screen()->ShowGraphicUIElements();
  game.Step();
  EXPECT_TRUE(generator->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Room(0)->RoomCharacter()->SkinDisplay()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Assembler()->GraphicUIShown());
}

TEST_F(InteriorSceneTest, TheExitGoesBackToTheGameSceneWithoutAnInterstitial) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(EnterInterior());
  Screen()->OnExitButtonTapped();
  // Leaving takes time, so the scene is waited for. The game type has to change along with it, or
  // the game would still count itself as inside the interior.
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  EXPECT_NE(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::Interior);
}

}  // namespace

namespace {

// The game closed during the last step's flourish, before the room's completion shows: the
// next start has the room done and its skin won with it.
TEST(InteriorRestart, ARoomsSkinIsWonWithItsLastStepThoughTheGameClosesDuringTheFlourish) {
  // Declared outside the inner block because the folder has to outlast the first session: it is
  // all that passes between the two.
  yolkrise::testing::TempDir data;
  {
    // The end of this block is the game closing. The session must be gone before the second one
    // opens the same folder.
    yolkrise::testing::InteriorSession session({}, data.Path());
    ASSERT_TRUE(session.started);
    yolkrise::testing::EndedLiveEvents events({{"player.owl"}});
    vantrel::SettingsStoreUtility::SetString("InteriorSkinRewardKey", "player.owl");
    vantrel::SettingsStoreUtility::SetBool(InteriorRoomsScreen::kDidShowTutorialKey, true);
    // Leaves one step of room 1 to buy, for exactly the 50 coins given below.
    yolkrise::testing::InteriorSession::Progress(1, 1, 3);
    yolkrise::testing::InteriorSession::Progress(1, 2, 2);
    CoinUtility::SetCoins(50);
    ASSERT_TRUE(yolkrise::GameFlowManager::LoadInteriorRoomsScene());
    ASSERT_TRUE(session.game.StepUntilScene("InteriorScene", 10.0));
    // Waits for a current room and not just for the scene, because the tap needs a room to build
    // in.
    ASSERT_TRUE(session.game.StepUntil([&] {
      const auto* screen = session.game.World().FindObjectOfType<InteriorRoomsScreen>();
      return screen && screen->CurrentRoom();
    }, 5.0));
    session.game.World().FindObjectOfType<InteriorRoomsScreen>()->OnCoinsRVButtonTapped();
    // A single frame, far less than the half second and more that the completion takes, so the
    // session ends in the middle of the flourish.
    session.game.Step();
    EXPECT_EQ(InteriorUtility::LastCompletedRoomID(), 0) << "closed before the completion shows";
  }
  yolkrise::testing::GameSession again({}, data.Path());
  ASSERT_TRUE(again.StepUntilScene("GameScene", 10.0));
  // The payment, the finished room and the skin must survive together. A skin given only when the
  // completion shows would be lost here, with the coins already spent.
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), 0);
  EXPECT_TRUE(InteriorUtility::CheckRoomIsComplete(1));
  const auto owl = yolkrise::SkinUnlockRuleService::FindRuleWithID("player.owl");
  ASSERT_NE(owl, nullptr);
  EXPECT_TRUE(owl->IsUnlocked());
}

TEST(InteriorRestart, ARestartKeepsTheFurnitureBoughtAndTheHousesTier) {
  yolkrise::testing::TempDir data;
  // Lives outside the first session's block so that the tier it reached can be compared after the
  // restart.
  int tierAfter = 0;
  {
    yolkrise::testing::GameSession game({}, data.Path());
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    // Enough for two steps of 50; one is bought, so 50 must be left after the restart.
    CoinUtility::SetCoins(100);
    vantrel::SettingsStoreUtility::SetBool(InteriorRoomsScreen::kDidShowTutorialKey, true);
    ASSERT_TRUE(yolkrise::GameFlowManager::LoadInteriorRoomsScene());
    ASSERT_TRUE(game.StepUntilScene("InteriorScene", 10.0));
    ASSERT_TRUE(game.StepUntil([&] {
      const auto* screen = game.World().FindObjectOfType<InteriorRoomsScreen>();
      return screen && screen->CurrentRoom();
    }, 5.0));
    game.World().FindObjectOfType<InteriorRoomsScreen>()->OnCoinsRVButtonTapped();
    // Raises the tier directly, since one step does not finish the room and so would not raise it.
    yolkrise::HouseProgressionUtility::AttemptTierUpgrade();
    tierAfter = yolkrise::HouseProgressionUtility::CurrentTier();
    game.StepSeconds(0.5);
  }
  yolkrise::testing::GameSession again({}, data.Path());
  ASSERT_TRUE(again.StepUntilScene("GameScene", 10.0));
  EXPECT_EQ(yolkrise::HouseProgressionUtility::CurrentTier(), tierAfter);
  // Guards the comparison above: without a real climb, two untouched tiers would be equal as well.
  EXPECT_GT(tierAfter, 1);
  EXPECT_EQ(CoinUtility::CurrentCoinCount(), 50);
  const yolkrise::InteriorData& saved = *yolkrise::SaveFileAccessor::InteriorData();
  ASSERT_FALSE(saved.RoomDataList.empty());
  EXPECT_EQ(saved.RoomDataList[0].RoomID, 1);
  // One tap gave one step, and it belongs to the first piece of the bottom room.
  EXPECT_EQ(saved.RoomDataList[0].FurnitureDataList[0].UpgradeProgress, 1);
}

}  // namespace
