// The live event's popup in the whole game: the start scene, a running spring event on the
// stand-in backend's time (a coin mission, then three skins), missions played part-way, then
// the popup opened by name: its rows, the scroll to the mission being played for, the skin
// strip, the play button's text and state, a play that starts the event game, and pictures of
// it in both languages at two window sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/ui/text.hpp"
#include "events/popups/live_event_popup.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/facades/remote_notification_payload.hpp"
#include "gameplay/flow/notification_rewards.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::LiveEventMissionService;
using yolkrise::LiveEventPopupNewController;
using yolkrise::LiveEventPopupTexts;
using yolkrise::LiveEventService;
using yolkrise::testing::GameSession;

using yolkrise::testing::popups::Mission;

// Spring, two days in: 5 eggs for 250 coins, then three buddies.
const std::function<void()> kPopupSpring = yolkrise::testing::popups::SpringEvent(
    8, 2, 24 * 12,
    Mission("1", 1, 5, 1, "250") + "," + Mission("2", 1, 5, 2, "player.robot") + "," + Mission("3", 1, 10, 2, "player.penguin") +
        "," + Mission("4", 1, 10, 2, "player.duck"));

class LiveEventPopupInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  // One event game of eggs, ended.
  static void PlayEventGame(int eggs) {
    LiveEventMissionService::OnLiveEventGameStarted();
    for (int egg = 0; egg < eggs; ++egg) LiveEventMissionService::OnPlayerLayEgg();
    LiveEventMissionService::OnPlayerFinishedEventGame();
  }
  // Missions 1 and 2 done, mission 3 at 4 of 10.
  static void PlayPartWay() {
    PlayEventGame(5);
    PlayEventGame(5);
    if (auto robot = yolkrise::SkinUnlockRuleService::FindRuleWithID("player.robot"); robot && !robot->IsUnlocked())
      robot->UnlockPlayerSkin(false, false, true);
    PlayEventGame(4);
  }
  static LiveEventPopupNewController* OpenPopup(GameSession& game) {
    if (!yolkrise::PopupService::ShowPopupWithName(LiveEventPopupNewController::kPopupName)) return nullptr;
    LiveEventPopupNewController* popup = nullptr;
    game.StepUntil(
        [&] {
          popup = game.World().FindObjectOfType<LiveEventPopupNewController>();
          return popup && popup->IsFilled();
        },
        5.0);
    game.StepSeconds(0.6);  // its opening animation
    return popup;
  }
};

TEST_F(LiveEventPopupInGame, RowsShowEachMissionTheListScrollsToTheCurrentOneAndTheStripHasTheSkins) {
  GameSession game(kPopupSpring, m_data.Path());
  StartUntilEventRuns(game);
  PlayPartWay();
  const std::vector<yolkrise::LiveEventMission> missions = LiveEventMissionService::GetAllMissions();
  ASSERT_EQ(missions.size(), 4u);
  ASSERT_EQ(missions[2].CurrentProgress, 4);

  LiveEventPopupNewController* popup = OpenPopup(game);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsFilled());
  ASSERT_EQ(popup->Rows().size(), 4u);
  EXPECT_EQ(popup->SkinPreviews().size(), 3u) << "one per skin mission";
  EXPECT_EQ(popup->CurrentMissionRow(), popup->Rows()[2]);
  EXPECT_TRUE(game.log.Contains("-=-=-=-=->>> Current Mission Position 2"));
  const bool locked[] = {false, false, false, true};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(popup->Rows()[i]->Unlocked(), !locked[i]) << "row " << i;

  // The texts as a player reads them.
  std::vector<std::string> shown;
  for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) shown.push_back(text->GetText());
  const auto has = [&](const std::string& s) { return std::find(shown.begin(), shown.end(), s) != shown.end(); };
  EXPECT_TRUE(has("Spring Fling"));
  EXPECT_TRUE(has("<sprite=0> 250")) << "the coin row";
  EXPECT_TRUE(has("4/10")) << "the current mission's progress";
  EXPECT_TRUE(has("Complete!"));
  EXPECT_TRUE(has("Watch & play")) << "no free game, no purchase";

  // The current row is brought up as far as the list goes: with four rows the list ends at
  // the bottom of its view, and the row is wholly inside it.
  auto* view = popup->GetGameObject().GetTransform().Find("Panel/Rewards");
  auto* content = popup->GetGameObject().GetTransform().Find("Panel/Rewards/Content");
  ASSERT_TRUE(view && content);
  const engine::Rect r = popup->Rows()[2]->GetRectTransform()->ScreenRect();
  const engine::Rect v = view->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const engine::Rect c = content->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_NEAR(c.y, v.y, 1.0f);
  EXPECT_GE(r.y, v.y);
  EXPECT_LE(r.y + r.height, v.y + v.height);

  // The strip: the robot unlocked, the two others dimmed.
  EXPECT_EQ(popup->SkinPreviews()[0]->RuleID(), "player.robot");
  EXPECT_EQ(popup->SkinPreviews()[2]->RuleID(), "player.duck");
}

TEST_F(LiveEventPopupInGame, ThePlayButtonsTextAndStateFollowThePurchaseTheForcedFlagAndTheAdverts) {
  GameSession game(kPopupSpring, m_data.Path());
  StartUntilEventRuns(game);
  struct Case {
    bool removeAds, forced;
    const char* key;
  };
  const Case cases[] = {{true, false, "liveevent.play"}, {true, true, "liveevent.play"}, {false, true, "liveevent.free_game_string"},
                        {false, false, "liveevent.play_ad"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(LiveEventPopupTexts::PlayButtonKey(c.removeAds, c.forced), c.key);
  }
  // Forced: playable without a video, the game starts at once and the flag is cleared.
  m_ads.rvAvailable = false;
  LiveEventPopupNewController* popup = OpenPopup(game);
  ASSERT_NE(popup, nullptr);
  popup->HandleUISetupOnForceDisplay(true);
  EXPECT_TRUE(LiveEventPopupTexts::ForcePlayEvent());
  std::vector<std::string> shown;
  for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) shown.push_back(text->GetText());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Free game!"), shown.end());
  vantrel::ads::RewardedAdLoadedMessage::NotifyObservers(false);
  popup->OnPlayButtonTapped();
  EXPECT_FALSE(LiveEventPopupTexts::ForcePlayEvent());
  EXPECT_TRUE(m_ads.shown.empty()) << "no advert for a forced game";
  EXPECT_TRUE(game.StepUntilScene("EndlessScene", 10.0));
  EXPECT_EQ(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::LiveEventChallenge);
}

TEST_F(LiveEventPopupInGame, ANotificationThatForcesTheEventOpensThePopupAsAFreeGameThatPlaysWithoutAVideo) {
  GameSession game(kPopupSpring, m_data.Path());
  StartUntilEventRuns(game);
  m_ads.rvAvailable = false;
  vantrel::ads::RewardedAdLoadedMessage::NotifyObservers(false);
  // The push payload as the notification stand-in hands it over.
  yolkrise::NotificationRewards::HandleNotificationData(yolkrise::RemoteNotificationPayload::FromData({{"DidForcePlayLiveEvent", "1"}}));
  LiveEventPopupNewController* popup = nullptr;
  game.StepUntil([&] { return (popup = game.World().FindObjectOfType<LiveEventPopupNewController>()) && popup->IsFilled(); }, 5.0);
  ASSERT_NE(popup, nullptr) << "the notification shows the popup";
  EXPECT_TRUE(LiveEventPopupTexts::ForcePlayEvent());
  std::vector<std::string> shown;
  for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) shown.push_back(text->GetText());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Free game!"), shown.end()) << "the flag set before it showed";
  popup->OnPlayButtonTapped();
  EXPECT_FALSE(LiveEventPopupTexts::ForcePlayEvent());
  EXPECT_TRUE(m_ads.shown.empty());
  EXPECT_TRUE(game.StepUntilScene("EndlessScene", 10.0));
}

TEST_F(LiveEventPopupInGame, PicturesInBothLanguagesAtTwoSizes) {
  GameSession game(kPopupSpring, m_data.Path());
  StartUntilEventRuns(game);
  PlayPartWay();
  LiveEventPopupNewController* popup = nullptr;
  yolkrise::testing::popups::TakePictures(game, {{"live_event_popup", [&] { popup = OpenPopup(game); }, [&] {
                                                    ASSERT_NE(popup, nullptr);
                                                    popup->OnCloseButtonTapped();
                                                    game.StepSeconds(1.0);
                                                  }}});
}

}  // namespace
