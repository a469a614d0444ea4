// What the event and challenge popups report to the analytics, in the whole game: a running
// event on the stand-in backend's time, each popup opened by name and answered through its
// handlers, the reports read back from the recording networks. And the key icon of the texts,
// drawn in the buddy-rescue popup's key status.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/ui/rich_text_sprites.hpp"
#include "engine/ui/text.hpp"
#include "events/popups/buddy_rescue_popup.hpp"
#include "events/popups/daily_challenge_popups.hpp"
#include "events/popups/live_event_free_game.hpp"
#include "events/popups/live_event_popup.hpp"
#include "events/popups/load_in_popup.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/recorded_analytics.hpp"

namespace {

using yolkrise::PopupService;
using yolkrise::testing::GameSession;
using yolkrise::testing::RecordedAnalytics;
using yolkrise::testing::popups::Mission;
using ReportedPair = std::pair<std::string, std::string>;

// Spring, `daysIn` days old: a coin mission, then three buddies, the second freed by keys.
std::function<void()> AnalyticsSpring(std::int64_t daysIn) {
  // The missions ask for 5 eggs, 5 eggs, 10 keys and 10 eggs. The third one's different type is
  // what makes the buddy-rescue popup show a key count. The event has twelve days left, well away
  // from its last day.
  return yolkrise::testing::popups::SpringEvent(
      51, daysIn, 24 * 12,
      Mission("1", 1, 5, 1, "250") + "," + Mission("2", 1, 5, 2, "player.robot") + "," + Mission("3", 7, 10, 2, "player.penguin") +
          "," + Mission("4", 1, 10, 2, "player.duck"));
}

// The popup reports of one network since the mark, as (element, action).
std::vector<ReportedPair> PopupReports(const RecordedAnalytics& mark) {
  // One report reaches several recording networks and would be counted once for each. The network
  // of the first entry is taken and the entries of the others are skipped, which keeps the order
  // of the reports. Without an entry the result is empty.
  std::vector<ReportedPair> reports;
  std::string network;
  for (const auto& event : mark.Events("UI_Popup")) {
    if (network.empty()) network = event["network"].get<std::string>();
    if (event["network"] != network) continue;
    reports.emplace_back(event["data"]["type"].get<std::string>(), event["data"]["player_choice"].get<std::string>());
  }
  return reports;
}

// A test takes a `RecordedAnalytics` mark, acts on a popup and compares `PopupReports` with the
// exact list it expects. Where the mark stands decides whether the popup's own show report is part
// of that list.
class PopupReportsInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  template <class T>
  static T* OpenAnalyticsPopup(GameSession& game, const char* name) {
    // Null has two causes: the service refused the name, or no popup of type `T` appeared within
    // five seconds. Callers must check it before pressing a button.
    if (!PopupService::ShowPopupWithName(name)) return nullptr;
    T* popup = nullptr;
    game.StepUntil([&] { return (popup = game.World().FindObjectOfType<T>()) != nullptr; }, 5.0);
    game.StepSeconds(0.6);
    return popup;
  }
  // Used after a press, so that a closing popup is gone, and reports made while it closes have
  // arrived, before the test goes on.
  static void Settle(GameSession& game) { game.StepSeconds(0.8); }
  // Opens the popup by its name and presses one of its buttons; false when it did not open.
  template <class T, void (T::*Press)()>
  static bool OpenAndAnswer(GameSession& game) {
    // Popup type and handler are template arguments, so each pair becomes a plain function that
    // fits the table's `Answer`. The handler must take no arguments.
    T* popup = OpenAnalyticsPopup<T>(game, T::kPopupName);
    if (popup) (popup->*Press)();
    // True says that the popup opened, not that the press had an effect. The effect is checked
    // through the reports.
    return popup != nullptr;
  }
};

// All popups are answered in one session, so each row has to leave the screen clear for the next.
TEST_F(PopupReportsInGame, EachPopupReportsItsShowPlayAndCloseUnderItsElement) {
  GameSession game(AnalyticsSpring(2), m_data.Path());
  StartUntilEventRuns(game);
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
  using Answer = std::function<bool(GameSession&)>;
  struct Case {
    const char* name;
    Answer answer;  // opens the popup and answers it; false when it did not open
    std::vector<ReportedPair> reports;
  };
  // The event, buddy-rescue, challenge and time-out popups share one element name, so the reports
  // alone do not tell them apart. The time-out popup reports its close but no show.
  const ReportedPair dailyShow{"daily_challenge_popup", "popup_show"}, dailyClose{"daily_challenge_popup", "button_close"};
  using yolkrise::DailyChallengePopupController;
  using yolkrise::DailyChallengeTimeOutPopupController;
  using yolkrise::LiveEventBuddyRescuePopupController;
  using yolkrise::LiveEventPopupNewController;
  using yolkrise::LoadInPopupController;
  const std::vector<Case> cases = {
      {"the event popup, closed", &OpenAndAnswer<LiveEventPopupNewController, &LiveEventPopupNewController::OnCloseButtonTapped>,
       {dailyShow, dailyClose}},
      {"the buddy-rescue popup, closed",
       &OpenAndAnswer<LiveEventBuddyRescuePopupController, &LiveEventBuddyRescuePopupController::OnCloseButtonTapped>,
       {dailyShow, dailyClose}},
      {"the challenge popup, closed", &OpenAndAnswer<DailyChallengePopupController, &DailyChallengePopupController::OnCloseButtonPressed>,
       {dailyShow, dailyClose}},
      {"the time-out popup, closed",
       &OpenAndAnswer<DailyChallengeTimeOutPopupController, &DailyChallengeTimeOutPopupController::OnCloseButtonPressed>, {dailyClose}},
      {"the load-in greeting, closed", &OpenAndAnswer<LoadInPopupController, &LoadInPopupController::OnCloseButtonPressed>,
       {{"load_in", "popup_show"}, {"load_in", "button_close"}}},
      // Its play leads on to the buddy-rescue popup (closed here) and closes it.
      {"the load-in greeting, played",
       [](GameSession& g) {
         // Pressing play closes the greeting and opens the buddy-rescue popup, which adds its own
         // show report after the greeting's close.
         const bool opened = OpenAndAnswer<LoadInPopupController, &LoadInPopupController::OnPlayButtonPressed>(g);
         g.StepSeconds(0.8);
         // If the buddy-rescue popup did not come, nothing is pressed here and the row fails on
         // its two missing reports.
         if (auto* rescue = g.World().FindObjectOfType<LiveEventBuddyRescuePopupController>()) rescue->OnCloseButtonTapped();
         return opened;
       },
       {{"load_in", "popup_show"}, {"load_in", "button_close"}, dailyShow, dailyClose}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new mark for each row keeps the reports of earlier popups out of the comparison.
    const RecordedAnalytics mark;
    ASSERT_TRUE(c.answer(game)) << "the popup did not open";
    Settle(game);
    EXPECT_EQ(PopupReports(mark), c.reports);
  }

  // The challenge popup's play reports before the challenge starts.
  const RecordedAnalytics mark;
  // This press comes after the table because it starts the challenge, and the rows need the scene
  // in which popups are opened by name.
  auto* challenge = OpenAnalyticsPopup<yolkrise::DailyChallengePopupController>(game, yolkrise::DailyChallengePopupController::kPopupName);
  ASSERT_NE(challenge, nullptr);
  challenge->OnPlayButtonPressed();
  Settle(game);
  // The list is compared whole, so a play must not also be reported as a close.
  const std::vector<ReportedPair> played{dailyShow, {"daily_challenge_popup", "button_play"}};
  EXPECT_EQ(PopupReports(mark), played);
}

// Both halves run without a video. What differs is the forced flag, so the play report in the
// second half is due to that flag.
TEST_F(PopupReportsInGame, TheEventPopupsReportAPlayOnlyWhenTheGameStarts) {
  GameSession game(AnalyticsSpring(2), m_data.Path());
  StartUntilEventRuns(game);
  // No video and no forced game: the event is not accessible, the press does nothing.
  m_ads.rvAvailable = false;
  vantrel::ads::RewardedAdLoadedMessage::NotifyObservers(false);
  auto* rescue = OpenAnalyticsPopup<yolkrise::LiveEventBuddyRescuePopupController>(game, yolkrise::LiveEventBuddyRescuePopupController::kPopupName);
  ASSERT_NE(rescue, nullptr);
  {
    // The mark is taken after the popup has opened, which leaves its show report out. An empty
    // list then means that the press itself reported nothing.
    const RecordedAnalytics mark;
    rescue->OnPlayButtonTapped();
    EXPECT_TRUE(PopupReports(mark).empty());
  }
  rescue->OnCloseButtonTapped();
  Settle(game);
  // Forced, the event popup's play starts the game and reports it.
  yolkrise::LiveEventPopupTexts::SetForcePlayEvent(true);
  // The flag is set before the popup opens, so it is already set up as a free game when it shows.
  auto* popup = OpenAnalyticsPopup<yolkrise::LiveEventPopupNewController>(game, yolkrise::LiveEventPopupNewController::kPopupName);
  ASSERT_NE(popup, nullptr);
  const RecordedAnalytics mark;
  popup->OnPlayButtonTapped();
  const std::vector<ReportedPair> played{{"daily_challenge_popup", "button_play"}};
  // The reports are read right after the press, without stepping the game: the play has to be
  // reported within the handler, before the scene changes.
  EXPECT_EQ(PopupReports(mark), played);
  EXPECT_TRUE(game.StepUntilScene("EndlessScene", 10.0));
}

TEST_F(PopupReportsInGame, TheFreeGameOfferedAfterAGameReportsAsTheFreeGame) {
  GameSession game(AnalyticsSpring(8), m_data.Path());
  StartUntilEventRuns(game);
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
  yolkrise::LiveEventFreeGameOfferUtility::Reset();
  // The offer is made by the check itself, not by name, so the mark must stand before it to catch
  // the show report.
  const RecordedAnalytics mark;
  ASSERT_TRUE(yolkrise::LiveEventFreeGameOfferUtility::CheckPromptForFreeGameOffer()) << "a week in, never played: offered";
  yolkrise::LiveEventFreeGamePopupController* popup = nullptr;
  game.StepUntil([&] { return (popup = game.World().FindObjectOfType<yolkrise::LiveEventFreeGamePopupController>()) != nullptr; }, 5.0);
  ASSERT_NE(popup, nullptr);
  game.StepSeconds(0.6);
  popup->OnPlayButtonPressed();
  // Show and play go out under two different element names here, unlike the greeting, which uses
  // one for both.
  const std::vector<ReportedPair> reports{{"live_event_free_event", "popup_show"}, {"free_game", "button_play"}};
  EXPECT_EQ(PopupReports(mark), reports);
  EXPECT_TRUE(game.StepUntilScene("EndlessScene", 10.0)) << "the free game starts";
}

TEST_F(PopupReportsInGame, TheKeyStatusDrawsTheKeyIconAndAMissingIconIsLoggedAndTakesNoRoom) {
  GameSession game(AnalyticsSpring(2), m_data.Path());
  StartUntilEventRuns(game);
  // The robot freed, the keys of the second buddy part-way.
  for (int game_ = 0; game_ < 2; ++game_) {
    // Each pass is one whole event game with 5 eggs. The first completes the coin mission and the
    // second the robot's, which brings the key mission next.
    yolkrise::LiveEventMissionService::OnLiveEventGameStarted();
    for (int egg = 0; egg < 5; ++egg) yolkrise::LiveEventMissionService::OnPlayerLayEgg();
    yolkrise::LiveEventMissionService::OnPlayerFinishedEventGame();
  }
  // The rule is unlocked here if playing has not done so already, so the key mission can become
  // the current one either way.
  if (auto robot = yolkrise::SkinUnlockRuleService::FindRuleWithID("player.robot"); robot && !robot->IsUnlocked())
    robot->UnlockPlayerSkin(false, false, true);
  yolkrise::LiveEventMissionService::OnLiveEventGameStarted();
  // Three keys of the ten wanted give the "3/10" looked for below.
  for (int key = 0; key < 3; ++key) yolkrise::LiveEventMissionService::OnPlayerCollectedLiveEventBuddyRescueKey();
  yolkrise::LiveEventMissionService::OnPlayerFinishedEventGame();

  // The sheet's fifth cell is the key, under the number the texts use.
  const engine::Sprite* key = engine::ui::RichTextSprites::Find("", 14);
  ASSERT_NE(key, nullptr);
  EXPECT_FLOAT_EQ(key->Region().width, 64.0f);
  // The number in the text is not the place in the sheet: sprite 14 lies 4 x 64 = 256 pixels to
  // the right of sprite 0, in the fifth cell.
  EXPECT_FLOAT_EQ(key->Region().x - engine::ui::RichTextSprites::Find("", 0)->Region().x, 4 * 64.0f);

  auto* rescue = OpenAnalyticsPopup<yolkrise::LiveEventBuddyRescuePopupController>(game, yolkrise::LiveEventBuddyRescuePopupController::kPopupName);
  ASSERT_NE(rescue, nullptr);
  engine::ui::Text* status = nullptr;
  // The text is matched whole, including the tag and the two spaces, so this also checks how the
  // popup writes the key count.
  for (auto* text : rescue->GetGameObject().GetComponentsInChildren<engine::ui::Text>())
    if (text->GetText() == "<sprite=14>  3/10") status = text;
  ASSERT_NE(status, nullptr) << "the key buddy's status";
  engine::FontCache fonts;
  // Best fit would pick a font size for each text, and the widths would then differ for more
  // reasons than the icon. It must be off before the first measurement.
  status->SetBestFit(false);
  const float withKey = status->LaidOutSize(fonts).x;
  // The same text without its tag keeps the two spaces, so the difference in width is the icon
  // alone.
  status->SetText("  3/10");
  const float plain = status->LaidOutSize(fonts).x;
  EXPECT_GT(withKey - plain, 10.0f) << "the key takes its room before the count";

  // The capture starts after the texts with a known icon were laid out, so the counts below cover
  // just the two missing ones.
  engine::LogCapture log;
  for (const char* missing : {"<sprite=9>  3/10", "<sprite=99>  3/10"}) {
    SCOPED_TRACE(missing);
    status->SetText(missing);
    // Equal width also shows that the tag itself is not drawn as letters.
    EXPECT_FLOAT_EQ(status->LaidOutSize(fonts).x, plain) << "a missing icon draws nothing";
  }
  EXPECT_EQ(log.Count("has no sprite"), 2) << "each missing icon logged once";
  // The longer number is the one to check, since "has no sprite 9" would match the messages for
  // both 9 and 99.
  EXPECT_EQ(log.Count("has no sprite 99"), 1);
}

}  // namespace
