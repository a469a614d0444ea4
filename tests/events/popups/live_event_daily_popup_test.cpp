// The running live event advertised once a day, and the popup that congratulates a player
// who won all its buddies, in the whole game: a running event on the stand-in backend's
// time, the post-game chain run as the flow runs it after a level, launches on the same day
// and the next. The daily rule's conditions, the completion shown once per event, and
// pictures of the completion in both languages at two window sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/load_in_popup_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/time_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "engine/ui/text.hpp"
#include "events/liveevents/yolkrise_live_event_service.hpp"
#include "events/popups/buddy_rescue_popup.hpp"
#include "events/popups/live_event_complete_popup.hpp"
#include "events/popups/live_event_free_game.hpp"
#include "events/popups/load_in_popup.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::LiveEventBuddyRescuePopupController;
using yolkrise::LiveEventCompletePopup;
using yolkrise::LiveEventDailyDisplayService;
using yolkrise::LiveEventService;
using yolkrise::SaveFileAccessor;
using yolkrise::testing::GameSession;
using yolkrise::testing::popups::kServerNow;
using yolkrise::testing::popups::Mission;

constexpr std::int64_t kDailyHour = 3600;

// A running event of a coin mission and two buddies, two days in, ten days to go.
std::function<void()> DailyEvent(std::int32_t id = 31) {
  return yolkrise::testing::popups::SpringEvent(
      id, 2, 24 * 10, Mission("1", 1, 5, 1, "250") + "," + Mission("2", 1, 5, 2, "player.robot") + "," + Mission("3", 1, 10, 2, "player.penguin"));
}

void WinEveryDailyEventBuddy() {
  for (const char* rule : {"player.robot", "player.penguin"})
    if (auto found = yolkrise::SkinUnlockRuleService::FindRuleWithID(rule); found && !found->IsUnlocked())
      found->UnlockPlayerSkin(false, false, true);
}

class LiveEventDailyPopupInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  // A launch at `hoursAfter` hours past the sessions' usual midnight, the event running, a
  // level finished and the event played once (so neither the greeting nor the free game
  // comes first).
  void Launch(GameSession*& game, std::int64_t hoursAfter, bool played = true, std::int32_t id = 31) {
    SetServerTime(kServerNow + hoursAfter * kDailyHour);
    m_game.reset();  // the last launch ends before the next begins
    m_game = std::make_unique<GameSession>(DailyEvent(id), m_data.Path());
    game = m_game.get();
    StartUntilEventRuns(*game);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(3);
    SaveFileAccessor::SetLastEventPlayedID(played ? std::to_string(id) : "");
  }

  // The level played again, as after a normal game: its load runs the post-game chain.
  // True when the buddy-rescue popup came. Hides whatever popup it showed.
  static bool ChainShowsBuddyRescue(GameSession& game) {
    yolkrise::PlayerDeathFlow::RestartLevel();
    const bool shown = game.StepUntil([&] { return game.World().FindObjectOfType<LiveEventBuddyRescuePopupController>() != nullptr; }, 2.0);
    game.StepSeconds(0.5);
    for (const char* name : {LiveEventBuddyRescuePopupController::kPopupName, yolkrise::LoadInPopupController::kPopupName})
      yolkrise::PopupService::HidePopupWithName(name, true);
    game.StepSeconds(0.5);
    return shown;
  }

  static yolkrise::DailyFeatureResetComponent* DailyDisplay() {
    return yolkrise::DailyFeatureResetRegistry::Find(yolkrise::YolkriseLiveEventService::kDailyDisplayResetName);
  }

  std::unique_ptr<GameSession> m_game;
};

TEST_F(LiveEventDailyPopupInGame, TheEventIsAdvertisedOnceADayAcrossLaunches) {
  GameSession* game = nullptr;
  Launch(game, 3);
  ASSERT_NE(DailyDisplay(), nullptr) << "the start scene holds the daily reset";
  EXPECT_TRUE(ChainShowsBuddyRescue(*game)) << "the first chain of the day";
  EXPECT_TRUE(LiveEventService::DidDisplayEventChallengePopup());
  EXPECT_FALSE(DailyDisplay()->IsDailyFeatureAvailable()) << "today's display is used";
  EXPECT_FALSE(ChainShowsBuddyRescue(*game)) << "the next game that day";

  Launch(game, 9);
  EXPECT_FALSE(ChainShowsBuddyRescue(*game)) << "a later launch the same day";
  Launch(game, 27);
  EXPECT_TRUE(ChainShowsBuddyRescue(*game)) << "the next day";
}

TEST_F(LiveEventDailyPopupInGame, AChainWhoseLevelIsLeftShowsNothingThereAndTheNextLevelAdvertisesTheEvent) {
  GameSession* game = nullptr;
  Launch(game, 3);
  // The chain of the level on screen begins and the player leaves that level in the same
  // frame: what the chain had still to show would go into the scene on its way out.
  const int leftScene = game->World().ActiveScene();
  yolkrise::GameFlowManager::RunPostGameChain();
  yolkrise::PlayerDeathFlow::RestartLevel();
  LiveEventBuddyRescuePopupController* popup = nullptr;
  ASSERT_TRUE(game->StepUntil([&] { return (popup = game->World().FindObjectOfType<LiveEventBuddyRescuePopupController>()) != nullptr; }, 2.0));
  EXPECT_NE(game->World().ActiveScene(), leftScene) << "shown by the next level's chain, not into the level left";
  EXPECT_EQ(game->ActiveSceneName(), "GameScene");
  game->StepSeconds(1.0);
  EXPECT_EQ(game->World().FindObjectOfType<LiveEventBuddyRescuePopupController>(), popup) << "still on screen";
  EXPECT_FALSE(DailyDisplay()->IsDailyFeatureAvailable()) << "today's display used by the popup the player saw";
}

TEST_F(LiveEventDailyPopupInGame, TheGreetingTheFreeGameDialogueTheWonBuddiesAndAMiniGameHoldItBack) {
  struct Case {
    const char* what;
    std::function<void(GameSession&)> before;
    bool played, shown;
  };
  const Case cases[] = {
      {"a ready event after a finished level", [](GameSession&) {}, true, true},
      {"no level finished", [](GameSession&) { yolkrise::LevelProgressionService::SetTotalLevelsFinished(0); }, true, false},
      {"every buddy won", [](GameSession&) { WinEveryDailyEventBuddy(); }, true, false},
      {"the free-game dialogue open",
       [](GameSession& game) {
         ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(yolkrise::LiveEventFreeGameOfferUtility::kPopupName));
         game.StepSeconds(0.8);
       },
       true, false},
      {"a mini-game running", [](GameSession&) { yolkrise::GameStateUtility::Type = yolkrise::GameType::MiniGame; }, true, false},
      {"no daily reset in the scene",
       [](GameSession&) { yolkrise::DailyFeatureResetRegistry::UnregisterComponent(DailyDisplay()); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yolkrise::LiveEventFreeGameOfferUtility::Reset();  // each case is a new run of the app
    const yolkrise::testing::TempDir data;
    m_backend.WriteSettings(data.Path());
    SetServerTime(kServerNow + 3 * kDailyHour);
    GameSession game(DailyEvent(), data.Path());
    StartUntilEventRuns(game);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(3);
    SaveFileAccessor::SetLastEventPlayedID(c.played ? "31" : "");
    c.before(game);
    EXPECT_EQ(LiveEventDailyDisplayService::CanShowToday(), c.shown);
    yolkrise::GameStateUtility::Type = yolkrise::GameType::Normal;
  }
}

TEST_F(LiveEventDailyPopupInGame, AnEventThatHasEndedIsNoLongerAdvertised) {
  GameSession* game = nullptr;
  Launch(game, 3);
  EXPECT_TRUE(ChainShowsBuddyRescue(*game));
  // Eleven days on the event is over: the next day's display finds nothing to advertise.
  m_game.reset();
  SetServerTime(kServerNow + 11 * 24 * kDailyHour);
  GameSession after(DailyEvent(), m_data.Path());
  ASSERT_TRUE(after.StepUntilScene("GameScene", 10.0));
  ASSERT_TRUE(after.StepUntilTransfersAnswer([] { return yolkrise::TimeUtility::IsServerTimeAvailable(); }, 600));
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(3);
  EXPECT_FALSE(LiveEventService::IsActive());
  EXPECT_TRUE(DailyDisplay()->IsDailyFeatureAvailable()) << "a new day";
  EXPECT_FALSE(LiveEventDailyDisplayService::CanShowToday());
  EXPECT_FALSE(ChainShowsBuddyRescue(after));
}

TEST_F(LiveEventDailyPopupInGame, AfterTheGreetingNoDailyPopupThatRunAndTodaysDisplayWaitsForTheNextLaunch) {
  GameSession* game = nullptr;
  Launch(game, 3, false);
  yolkrise::PlayerDeathFlow::RestartLevel();  // the level played again: its load runs the post-game chain
  ASSERT_TRUE(game->StepUntil([&] { return game->World().FindObjectOfType<yolkrise::LoadInPopupController>() != nullptr; }, 2.0))
      << "a player who never played the event is greeted";
  game->StepSeconds(1.0);
  EXPECT_EQ(game->World().FindObjectOfType<LiveEventBuddyRescuePopupController>(), nullptr) << "not with the greeting";
  EXPECT_FALSE(LiveEventDailyDisplayService::CanShowToday());
  EXPECT_TRUE(DailyDisplay()->IsDailyFeatureAvailable()) << "today's display stays for later";
  yolkrise::PopupService::HidePopupWithName(yolkrise::LoadInPopupController::kPopupName, true);
  game->StepSeconds(0.5);

  Launch(game, 5, false);
  EXPECT_TRUE(yolkrise::LoadInPopupUtility::DidShowLoadInPopup()) << "greeted once per event";
  EXPECT_TRUE(ChainShowsBuddyRescue(*game)) << "the next launch that day";
}

TEST_F(LiveEventDailyPopupInGame, TheCompletionCongratulatesOncePerEventAfterTheLastBuddyIsWon) {
  GameSession* game = nullptr;
  Launch(game, 3);
  WinEveryDailyEventBuddy();
  ASSERT_TRUE(LiveEventService::UnlockedAllRewards());
  // The skin-unlock step of the chain announces the event's last buddy with it.
  if (yolkrise::CurrentUnlockedSkinsFacade::IsQueueEmpty()) yolkrise::CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay("player.penguin");
  yolkrise::PlayerDeathFlow::RestartLevel();  // the level played again: its load runs the post-game chain
  LiveEventCompletePopup* popup = nullptr;
  ASSERT_TRUE(game->StepUntil([&] { return (popup = game->World().FindObjectOfType<LiveEventCompletePopup>()) != nullptr; }, 3.0));
  game->StepSeconds(0.8);
  EXPECT_EQ(popup->ShownSkinCount(), 2);
  std::vector<std::string> texts;
  for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) texts.push_back(text->GetText());
  for (const char* expected : {"Event complete!", "You rescued every buddy of the event!", "Great!"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find(" – ") != std::string::npos; }))
      << "the event's first and last full day";
  popup->OnCloseButtonPressed();
  game->StepSeconds(1.0);
  EXPECT_EQ(game->World().FindObjectOfType<LiveEventCompletePopup>(), nullptr);

  // Asked for again (an old queue brought the skin back): the event was congratulated.
  Launch(game, 5);
  ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(LiveEventCompletePopup::kPopupName));
  game->StepSeconds(1.0);
  EXPECT_EQ(game->World().FindObjectOfType<LiveEventCompletePopup>(), nullptr);

  // Another event is congratulated in its turn.
  Launch(game, 7, true, 32);
  WinEveryDailyEventBuddy();
  ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(LiveEventCompletePopup::kPopupName));
  EXPECT_TRUE(game->StepUntil([&] { return game->World().FindObjectOfType<LiveEventCompletePopup>() != nullptr; }, 2.0));
}

TEST_F(LiveEventDailyPopupInGame, TheCompletionWearsTheEventsColoursAndAnUnreadableOneIsBlack) {
  GameSession* game = nullptr;
  Launch(game, 3);
  WinEveryDailyEventBuddy();
  yolkrise::LiveEventUIConfig colours;
  colours.ID = 31;
  colours.Enabled = true;
  colours.TitleColor = "#FF0000";
  colours.DateColor = "not a colour";
  colours.CompletePopupTextColor = "#0000FF";
  yolkrise::SharedAppConfig::LocalConfig()->LiveEventUI = {colours};
  ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(LiveEventCompletePopup::kPopupName));
  game->StepSeconds(0.8);
  LiveEventCompletePopup* popup = game->World().FindObjectOfType<LiveEventCompletePopup>();
  ASSERT_NE(popup, nullptr);
  const auto colourOf = [&](const std::string& shown) -> std::optional<engine::Color> {
    for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>())
      if (text->GetText().find(shown) != std::string::npos) return text->GetColor();
    return std::nullopt;
  };
  const auto near = [](std::optional<engine::Color> c, float r, float g, float b) {
    return c && std::abs(c->r - r) < 0.01f && std::abs(c->g - g) < 0.01f && std::abs(c->b - b) < 0.01f;
  };
  EXPECT_TRUE(near(colourOf("Event complete!"), 1, 0, 0));
  EXPECT_TRUE(near(colourOf(" – "), 0, 0, 0)) << "an unreadable date colour is black";
  EXPECT_TRUE(near(colourOf("You rescued every buddy"), 0, 0, 1));
}

TEST_F(LiveEventDailyPopupInGame, PicturesOfTheCompletion) {
  GameSession* game = nullptr;
  Launch(game, 3);
  WinEveryDailyEventBuddy();
  // Each picture opens it anew: the event is to be congratulated every time.
  yolkrise::testing::popups::TakePictures(*game, {yolkrise::testing::popups::PopupShot(*game, LiveEventCompletePopup::kPopupName, [] {
                                            vantrel::SettingsStoreUtility::SetInt(yolkrise::YolkriseLiveEventService::kCompletionShownKey, -1);
                                          })});
}

}  // namespace
