// The buddy-rescue popup in the whole game: a running event of a coin mission and three
// buddies (the second freed by keys), played part-way on the stand-in backend's time, then the
// popup opened by name: each buddy's cage, status and progress, wearing a freed one, bound
// indexes outside the list, and pictures in both languages at two window sizes.
#include <gtest/gtest.h>

#include <string>

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "events/popups/buddy_rescue_popup.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::LiveEventBuddyRescuePopupController;
using yolkrise::LiveEventMissionService;
using yolkrise::LiveEventService;
using yolkrise::testing::GameSession;

using yolkrise::testing::popups::Mission;

// Spring: 5 eggs for 250 coins, then three buddies, the second freed by ten keys.
const std::function<void()> kRescueSpring = yolkrise::testing::popups::SpringEvent(
    13, 2, 24 * 12,
    Mission("1", 1, 5, 1, "250") + "," + Mission("2", 1, 5, 2, "player.robot") + "," + Mission("3", 7, 10, 2, "player.penguin") +
        "," + Mission("4", 1, 10, 2, "player.duck"));

// Both tests work from one state: the first buddy is free, the second has 3 of its 10 keys, and
// the third still waits for the second.
class BuddyRescuePopupInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  // The first game's five eggs meet the coin mission and the second game's five meet the robot's.
  // The third game only collects keys, which leaves the penguin's mission part-way.
  void StartPlayedPartWay(GameSession& game) {
    StartUntilEventRuns(game);
    // The counter is spelled game_ because game is already the session.
    for (int game_ = 0; game_ < 2; ++game_) {
      LiveEventMissionService::OnLiveEventGameStarted();
      for (int egg = 0; egg < 5; ++egg) LiveEventMissionService::OnPlayerLayEgg();
      LiveEventMissionService::OnPlayerFinishedEventGame();
    }
    // If the robot's rule exists and is still locked after the two games, it is unlocked directly,
    // so that the first buddy can be worn. A rule that is already unlocked is not unlocked twice.
    if (auto robot = yolkrise::SkinUnlockRuleService::FindRuleWithID("player.robot"); robot && !robot->IsUnlocked())
      robot->UnlockPlayerSkin(false, false, true);
    LiveEventMissionService::OnLiveEventGameStarted();
    // Three keys towards a goal of ten give the "3/10" expected in the popup.
    for (int key = 0; key < 3; ++key) LiveEventMissionService::OnPlayerCollectedLiveEventBuddyRescueKey();
    LiveEventMissionService::OnPlayerFinishedEventGame();
  }
  // Showing by name hands back no popup, so the world is searched until one is found that has
  // finished its set-up. After five seconds the wait ends anyway: the result may then be null, or
  // a popup not yet set up, and callers must check both.
  static LiveEventBuddyRescuePopupController* Open(GameSession& game) {
    if (!yolkrise::PopupService::ShowPopupWithName(LiveEventBuddyRescuePopupController::kPopupName)) return nullptr;
    LiveEventBuddyRescuePopupController* popup = nullptr;
    game.StepUntil([&] {
      popup = game.World().FindObjectOfType<LiveEventBuddyRescuePopupController>();
      return popup && popup->IsSetUp();
    }, 5.0);
    game.StepSeconds(0.6);
    return popup;
  }
};

TEST_F(BuddyRescuePopupInGame, EachBuddyShowsItsCageStatusAndProgressAndAFreedOneCanBeWorn) {
  GameSession game(kRescueSpring, m_data.Path());
  StartPlayedPartWay(game);
  LiveEventBuddyRescuePopupController* popup = Open(game);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsSetUp());
  struct Expected {
    bool cage, use, slider;
    const char* status;  // none: hidden
  };
  // The rows follow the order of the missions: robot, penguin, duck. A buddy is either caged or
  // usable, and only the one being worked on has a slider. The third row names buddy 2 because
  // that one has to be freed first.
  const Expected expected[] = {
      {false, true, false, nullptr},
      {true, false, true, "<sprite=14>  3/10"},
      {true, false, false, "Free buddy 2 first"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const yolkrise::LiveEventBuddyRescuePopupItem* item = popup->Item(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->CageShown(), expected[i].cage);
    EXPECT_EQ(item->UseShown(), expected[i].use);
    EXPECT_EQ(item->SliderShown(), expected[i].slider);
    if (expected[i].status) {
      ASSERT_NE(item->StatusText(), nullptr);
      EXPECT_EQ(item->StatusText()->Target()->GetText(), expected[i].status);
    }
  }
  EXPECT_TRUE(popup->Item(1)->SliderTextShown()) << "the shipped settings show the key count under the slider";

  // Indexes the editor might bind outside the list do nothing.
  for (int bad : {-1, 3, 7}) popup->OnUseButonPressed(bad);
  // The valid indexes are 0 to 2: -1 lies just below, 3 is the first past the end and 7 is well
  // past it. Checking the flag now proves that the true expected next comes from pressing index 0.
  EXPECT_FALSE(yolkrise::CurrentUnlockedSkinsFacade::DidEquipSkinFromPopup());
  popup->OnUseButonPressed(0);
  EXPECT_TRUE(yolkrise::CurrentUnlockedSkinsFacade::DidEquipSkinFromPopup());
  EXPECT_EQ(yolkrise::CurrentUnlockedSkinsFacade::SelectedSkin().value_or(""), "player.robot");
  game.StepSeconds(1.0);
  // Wearing a buddy also closes the popup, so the popup pointer must not be used after this step.
  EXPECT_EQ(game.World().FindObjectOfType<LiveEventBuddyRescuePopupController>(), nullptr) << "closed for the skin screen";
}

TEST_F(BuddyRescuePopupInGame, PicturesInBothLanguagesAtTwoSizes) {
  GameSession game(kRescueSpring, m_data.Path());
  StartPlayedPartWay(game);
  // Declared outside the two lambdas so that the closing one sees the popup the opening one found.
  // Each opening sets it anew, since a closed popup is gone.
  LiveEventBuddyRescuePopupController* popup = nullptr;
  yolkrise::testing::popups::TakePictures(game, {{"popup_LiveEventBuddyRescue", [&] { popup = Open(game); }, [&] {
                                                    // An ASSERT inside a lambda leaves only that lambda.
                                                    // It keeps a null popup from being used here, but
                                                    // does not end the test itself.
                                                    ASSERT_NE(popup, nullptr);
                                                    popup->OnCloseButtonTapped();
                                                    game.StepSeconds(1.0);
                                                  }}});
}

}  // namespace
