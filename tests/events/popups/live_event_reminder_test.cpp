// The reminder before a live event in the whole game: an upcoming event on the stand-in
// backend's time, the post-game chain run as the flow runs it after a level, launch after
// launch with the clock moved on. The stages as the start comes closer, the opt-in, another
// event, the popup's texts and buddies, and pictures in both languages at two window sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/time_utility.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/ui/text.hpp"
#include "events/popups/live_event_reminder_popup.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::LiveEventReminderPopupController;
using yolkrise::LiveEventService;
using yolkrise::SaveFileAccessor;
using yolkrise::testing::GameSession;
using yolkrise::testing::popups::kDay;
using yolkrise::testing::popups::kServerNow;
using yolkrise::testing::popups::Mission;

// Where the upcoming events start: ten days after the sessions' usual time.
constexpr std::int64_t kReminderEventStart = kServerNow + 10 * kDay;

// An event that has not begun: it starts at `kReminderEventStart` and runs two weeks, with a
// coin mission and the first `skins` of five buddies.
std::function<void()> UpcomingEvent(std::int32_t id, const std::string& loggingId, int skins = 3,
                                    const std::string& name = "liveevent.spring.name", const std::string& bundle = "liveevent_harvest") {
  // The closure copies its arguments, so it stays valid when the game session runs it after this
  // call has returned.
  return [=] {
    const char* rules[] = {"player.robot", "player.penguin", "player.duck", "player.robin", "player.chicken"};
    std::string missions = Mission("1", 1, 5, 1, "250");
    // Skin missions are numbered from 2, after the coin mission: `skins` = 3 adds missions 2, 3
    // and 4 for the robot, the penguin and the duck. The list holds five rules, so `skins` must
    // not go above 5.
    for (int i = 0; i < skins; ++i) missions += "," + Mission(std::to_string(i + 2), 1, 10, 2, rules[i]);
    yolkrise::LiveEventConfig config;
    config.ID = id;
    config.LoggingID = loggingId;
    config.Name = name;
    config.Enabled = true;
    config.StartDate = kReminderEventStart;
    config.EndDate = kReminderEventStart + 14 * kDay;
    config.AssetBundleType = 2;
    config.AssetBundle = bundle;
    config.Content = R"({"ThemeID": "LiveEventHarvest", "Missions": [)" + missions + "]}";
    // The whole list is replaced, so this is the one event the configuration holds. The observers
    // are told afterwards, because they must find the new list in place.
    yolkrise::SharedAppConfig::LocalConfig()->LiveEvents = {config};
    vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
  };
}

// The events' dates stay fixed and the backend's clock is what moves. A test sets the clock,
// builds the session, waits for the event to be known, sets the finished levels and then runs the
// chain. Sessions built on the same data folder act as successive launches of one player.
class LiveEventReminderInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  // Moves the backend's clock to `hoursAhead` hours before the events start.
  void SetHoursBeforeStart(std::int64_t hoursAhead) { SetServerTime(kReminderEventStart - hoursAhead * 3600); }

  // Runs the game until the server time and the upcoming event are known.
  static void StartUntilUpcoming(GameSession& game) {
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    // Both conditions are needed: without the server time the distance to the start is unknown,
    // and without the event there is nothing to remind of. A failed assertion here ends this
    // helper but not the test that called it.
    ASSERT_TRUE(game.StepUntilTransfersAnswer(
        [] { return yolkrise::TimeUtility::IsServerTimeAvailable() && LiveEventService::UpcomingEventID().has_value(); }, 600))
        << "the upcoming event was never known";
  }

  // The level played again, as after a normal game: its load runs the post-game chain.
  // Stepped until the reminder shows or a few seconds pass; the reminder shown, if any.
  static LiveEventReminderPopupController* RunChain(GameSession& game) {
    yolkrise::PlayerDeathFlow::RestartLevel();
    LiveEventReminderPopupController* popup = nullptr;
    // The condition stores its lookup in `popup` at every step, so the pointer is still null when
    // the wait runs out. That is how the tests see that no reminder came.
    game.StepUntilTransfersAnswer([&] { return (popup = game.World().FindObjectOfType<LiveEventReminderPopupController>()) != nullptr; }, 240);
    // A reminder that was found gets a little more time before its texts are read or its buttons
    // pressed.
    if (popup) game.StepSeconds(0.8);
    return popup;
  }

  static std::vector<std::string> ReminderTexts(const LiveEventReminderPopupController& popup) {
    std::vector<std::string> texts;
    for (auto* text : popup.GetGameObject().GetComponentsInChildren<engine::ui::Text>()) texts.push_back(text->GetText());
    return texts;
  }
};

// The rows are launches of one player on one data folder, so their order matters: each row starts
// from the stage that the rows before it left in the save file.
TEST_F(LiveEventReminderInGame, EachStageBeforeTheStartRemindsOnceAndOnlyAfterAFinishedLevel) {
  struct Case {
    const char* what;
    std::int64_t hoursAhead;
    std::int32_t levelsFinished;
    // With 0 the saved stage must also stay as the last reminder left it.
    int stage;  // 0: no reminder
  };
  // The first row shows that an early try without a finished level does not use up the stage,
  // since the same 120 hours give stage 1 two rows later. At 118 hours that stage has been shown
  // and nothing comes. The same holds at 6 hours, after stage 4 was shown at 12.
  const Case cases[] = {
      {"five days before, no level finished yet", 5 * 24, 0, 0},
      {"eight days before", 8 * 24, 3, 0},
      {"five days before", 5 * 24, 3, 1},
      {"still five days before, after the next game", 5 * 24 - 2, 3, 0},
      {"two and a half days before", 60, 3, 2},
      {"a day and a half before", 36, 3, 3},
      {"half a day before", 12, 3, 4},
      {"still the last day", 6, 3, 0},
      {"the event begun", -2, 3, 0},
  };
  // This follows the save file across the launches. After the 120-hour row it is 1, stays 1
  // through the 118-hour row, and becomes 2 at 60 hours.
  int lastStage = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock is set before the session is built, so the launch already sees this time. The last
    // row's -2 puts it two hours after the start.
    SetHoursBeforeStart(c.hoursAhead);
    GameSession game(UpcomingEvent(21, "summer"), m_data.Path());
    if (c.hoursAhead > 0)
      StartUntilUpcoming(game);
    else  // begun: the event runs, and nothing is upcoming
      StartUntilEventRuns(game);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(c.levelsFinished);
    LiveEventReminderPopupController* popup = RunChain(game);
    EXPECT_EQ(popup != nullptr, c.stage > 0);
    if (c.stage > 0) lastStage = c.stage;
    EXPECT_EQ(SaveFileAccessor::LiveEventReminderPopupAppearance(), lastStage) << "the stage recorded with the last reminder";
    // The logging ID is empty until the first reminder, then stays "summer" even in the row where
    // the event has begun.
    EXPECT_EQ(SaveFileAccessor::LastPreEventTrigger(), lastStage > 0 ? "summer" : "");
    if (popup) {
      popup->OnCloseButtonPressed();
      game.StepSeconds(1.0);
      EXPECT_EQ(game.World().FindObjectOfType<LiveEventReminderPopupController>(), nullptr);
      EXPECT_FALSE(LiveEventService::HasOptedInRemindMeForEventID(21)) << "closing is no opt-in";
    }
    // The next row's session opens the same folder and expects this row's stage there, so the
    // changes are written while this session still exists.
    SaveFileAccessor::SaveChanges();
  }
}

// The opt-in belongs to an event ID, while the stage is saved next to a logging ID. The test needs
// both to differ between its two events to show that neither holds back the second one.
TEST_F(LiveEventReminderInGame, AnOptedInEventIsNotRemindedAgainButAnotherEventIs) {
  {
    // The inner block ends the first session before another one opens the same data folder.
    SetHoursBeforeStart(5 * 24);
    GameSession game(UpcomingEvent(21, "summer"), m_data.Path());
    StartUntilUpcoming(game);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(2);
    LiveEventReminderPopupController* popup = RunChain(game);
    ASSERT_NE(popup, nullptr);
    // The button opts in and also closes the popup, so `popup` must not be used after the steps
    // that follow.
    popup->OnRemindButtonPressed();
    game.StepSeconds(1.0);
    EXPECT_EQ(game.World().FindObjectOfType<LiveEventReminderPopupController>(), nullptr);
    EXPECT_TRUE(LiveEventService::HasOptedInRemindMeForEventID(21));
    EXPECT_FALSE(LiveEventService::HasOptedInRemindMeForEventID(22));
    SaveFileAccessor::SaveChanges();
  }
  // These are the distances that bring stages 2, 3 and 4 in the test above. Only stage 1 has been
  // shown here, so the missing reminders come from the opt-in and not from a stage already used.
  for (std::int64_t hoursAhead : {60, 36, 12}) {
    SCOPED_TRACE(std::to_string(hoursAhead) + " hours before the opted-in event");
    SetHoursBeforeStart(hoursAhead);
    GameSession game(UpcomingEvent(21, "summer"), m_data.Path());
    StartUntilUpcoming(game);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(2);
    EXPECT_EQ(RunChain(game), nullptr);
    EXPECT_TRUE(LiveEventService::HasOptedInRemindMeForEventID(21)) << "kept across launches";
  }
  // The next event, another ID and logging ID, is reminded from its own stage.
  SetHoursBeforeStart(60);
  // The clock goes back from 12 to 60 hours, and both events share one start date. The new event
  // therefore gets stage 2, and its logging ID replaces "summer" in the save file.
  GameSession next(UpcomingEvent(22, "autumn"), m_data.Path());
  StartUntilUpcoming(next);
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(2);
  EXPECT_NE(RunChain(next), nullptr);
  EXPECT_EQ(SaveFileAccessor::LastPreEventTrigger(), "autumn");
  EXPECT_EQ(SaveFileAccessor::LiveEventReminderPopupAppearance(), 2);
}

TEST_F(LiveEventReminderInGame, ThePopupNamesTheEventAndItsDaysLeftWithAsManyBuddiesAsItHas) {
  // `skins` is how many buddies the event offers and `shown` how many the popup displays. It has
  // room for three, so an event with five still shows 3.
  struct Case {
    int skins;
    const char* name;
    int shown;
    const char* header;
  };
  const Case cases[] = {
      {1, "liveevent.spring.name", 1, "Spring Fling"},
      {2, "liveevent.spring.name", 2, "Spring Fling"},
      {5, "liveevent.spring.name", 3, "Spring Fling"},
      // A name the tables lack is shown as its key.
      {3, "liveevent.unknown.name", 3, "liveevent.unknown.name"},
  };
  // This is 108 hours, or four and a half days. The popup counts a begun day as a whole one, which
  // gives the 5 in the expected text.
  SetHoursBeforeStart(4 * 24 + 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skins) + " buddies, " + c.name);
    // Every row uses the same event and the same distance, so on a shared folder the first
    // reminder would hold back the later ones. A new folder per row starts with no reminder
    // recorded, and needs the backend's settings written before the session opens it.
    const yolkrise::testing::TempDir data;
    m_backend.WriteSettings(data.Path());
    GameSession game(UpcomingEvent(21, "summer", c.skins, c.name), data.Path());
    StartUntilUpcoming(game);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
    LiveEventReminderPopupController* popup = RunChain(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownSkinCount(), c.shown);
    const std::vector<std::string> texts = ReminderTexts(*popup);
    for (const char* expected : {c.header, "Days until it starts: 5", "Shall we remind you when it starts?", "Remind me"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
}

// Time and finished levels are such that a reminder would be due, as the first test shows at 120
// hours. The artwork bundle is the one thing that stops it.
TEST_F(LiveEventReminderInGame, AnUpcomingEventWhoseArtworkFailsToLoadIsNotRemindedNorRecorded) {
  SetHoursBeforeStart(5 * 24);
  GameSession game(UpcomingEvent(21, "summer", 3, "liveevent.spring.name", "liveevent_missing"), m_data.Path());
  StartUntilUpcoming(game);
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
  EXPECT_EQ(RunChain(game), nullptr);
  // A reminder that could not be shown is not counted: both saved values keep their starting
  // state.
  EXPECT_EQ(SaveFileAccessor::LastPreEventTrigger(), "");
  EXPECT_EQ(SaveFileAccessor::LiveEventReminderPopupAppearance(), 0);
}

TEST_F(LiveEventReminderInGame, OpenedWithoutAnUpcomingEventItShowsNothingOfOne) {
  GameSession game(yolkrise::testing::popups::SpringEvent(5, 2, 24 * 5, Mission("1", 1, 5, 1, "250") + "," + Mission("2", 1, 5, 2, "player.robot")), m_data.Path());
  StartUntilEventRuns(game);
  // The event is two days old, so none is upcoming. The popup has to be opened by name here, since
  // the chain has nothing to remind of.
  ASSERT_FALSE(LiveEventService::UpcomingEventID().has_value());
  ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(LiveEventReminderPopupController::kPopupName));
  game.StepSeconds(0.8);
  LiveEventReminderPopupController* popup = game.World().FindObjectOfType<LiveEventReminderPopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ShownSkinCount(), 0);
  const std::vector<std::string> texts = ReminderTexts(*popup);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Spring Fling"), texts.end());
  // The button still closes the popup, but with no upcoming event there is no ID to opt in to, and
  // the running event 5 must not be taken instead.
  popup->OnRemindButtonPressed();
  game.StepSeconds(1.0);
  EXPECT_EQ(game.World().FindObjectOfType<LiveEventReminderPopupController>(), nullptr);
  EXPECT_FALSE(LiveEventService::HasOptedInRemindMeForEventID(5));
}

TEST_F(LiveEventReminderInGame, PicturesOfTheReminder) {
  SetHoursBeforeStart(4 * 24 + 12);
  GameSession game(UpcomingEvent(21, "summer"), m_data.Path());
  StartUntilUpcoming(game);
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
  // The event's artwork loads with the first reminder.
  LiveEventReminderPopupController* first = RunChain(game);
  ASSERT_NE(first, nullptr);
  // The first reminder was needed just to load the artwork. It is hidden through the service,
  // without pressing its buttons, so that the pictures start from a clear screen and open the
  // popup themselves.
  yolkrise::PopupService::HidePopupWithName(LiveEventReminderPopupController::kPopupName, true);
  game.StepSeconds(0.5);
  yolkrise::testing::popups::TakePictures(game, {yolkrise::testing::popups::PopupShot(game, LiveEventReminderPopupController::kPopupName)});
}

}  // namespace
