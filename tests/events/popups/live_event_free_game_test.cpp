// The live event's free game in the whole game: the start scene and a running event on the
// stand-in backend's time. The offer after a normal game, by how far the event is in, what
// the player has played and finished; the dialogue it shows; and its play, which starts the
// event game at once without an advert.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/startup/game_context.hpp"
#include "engine/ui/text.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "events/popups/buddy_rescue_popup.hpp"
#include "events/popups/live_event_free_game.hpp"
#include "events/popups/post_game_challenge_popup_handler.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::LiveEventFreeGameOfferUtility;
using yolkrise::LiveEventService;
using yolkrise::SaveFileAccessor;
using yolkrise::testing::GameSession;

// A running event of one coin mission and one buddy, started `daysIn` days ago.
std::function<void()> FreeGameEventStartedDaysAgo(std::int64_t daysIn) {
  using yolkrise::testing::popups::Mission;
  // The id 9 reappears as the string "9" in the tests below, for the last event played and for the
  // event the offer was made for, so the two must change together. The third argument counts
  // hours: 24 * 5 leaves five days to go however many days in the event is.
  return yolkrise::testing::popups::SpringEvent(9, daysIn, 24 * 5, Mission("1", 1, 5, 1, "250") + "," + Mission("2", 1, 5, 2, "player.robot"));
}

// A daily challenge in a given state.
struct FreeGameDailyState final : yolkrise::IDailyChallengeManager {
  // By default this challenge is off, with nothing collected and nothing required. A test sets
  // these fields before it registers the object, and the overrides below hand them back unchanged.
  bool enabled = false, allSecret = false;
  std::int32_t progress = 0, required = 0;
  bool NeedsAdsForChallenge() const override { return false; }
  void StartDailyChallenge() override {}
  void HandleDailyChallengePopupDidDisplay(bool) override {}
  std::string GetCurrentSkinKey() const override { return "player.robin"; }
  bool IsUnlockedAllSecretSkins() const override { return allSecret; }
  bool IsEnabled() const override { return enabled; }
  std::int32_t CurrentProgress() const override { return progress; }
  std::int32_t RequiredProgress() const override { return required; }
};

class LiveEventFreeGameInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  // One of the chain's steps, as installed, run to its end.
  template <class Step>
  static bool RunStep(GameSession& game, yolkrise::PostGameStep slot) {
    // The steps come from the game's own factory and are picked by slot, so the cast gives null if
    // another type of step sits there. That makes this a check of the chain's wiring as well as of
    // the step.
    auto steps = yolkrise::PostGameChainSteps::Create(false);
    auto step = std::dynamic_pointer_cast<Step>(steps[static_cast<std::size_t>(slot)]);
    // An ASSERT needs a function returning void, so the failure is recorded here and the next line
    // leaves by hand before the null step is used.
    EXPECT_NE(step, nullptr) << "installed";
    if (!step) return false;
    bool finished = false;
    // The callback is set before the routine starts, so a step that finishes at once is noticed
    // too. A step that never hands on makes the wait below give up after one second, and RunStep
    // returns false.
    step->SetOnFinish([&](vantrel::runtime::IChainHandler&) { finished = true; });
    yolkrise::GameContext::StaticStartRoutine(vantrel::runtime::HandleChainStep(step));
    return game.StepUntil([&] { return finished; }, 1.0);
  }
};

TEST_F(LiveEventFreeGameInGame, TheOfferFollowsTheWeekThePlayedEventAndTheFinishedLevels) {
  struct Case {
    const char* what;
    std::int64_t daysIn;
    std::int32_t levelsFinished;
    const char* lastPlayed;
    bool offered;
  };
  // The first row has all that an offer needs: day 8, three levels finished, nothing played. The
  // others vary that. Having played event "9", the running one, rules the offer out, while having
  // played "4" does not, so it is the id that counts and not merely that some event was played.
  const Case cases[] = {
      {"a player back on day 8 after a normal level", 8, 3, "", true},
      {"the event only three days in", 3, 3, "", false},
      {"the event game played on day 2", 8, 3, "9", false},
      {"another event played before", 8, 3, "4", true},
      {"no level finished yet", 8, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LiveEventFreeGameOfferUtility::Reset();  // each case is a new run of the app
    // Each case gets its own save folder. With a shared one, the event id stored by the first
    // offer would still be there for the cases after it.
    const yolkrise::testing::TempDir data;
    m_backend.WriteSettings(data.Path());
    GameSession game(FreeGameEventStartedDaysAgo(c.daysIn), data.Path());
    StartUntilEventRuns(game);
    // The finished levels and the last event played are set once the event runs and before the
    // step does, because the step decides on them.
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(c.levelsFinished);
    SaveFileAccessor::SetLastEventPlayedID(c.lastPlayed);
    EXPECT_TRUE(RunStep<yolkrise::LiveEventFreeGameOfferHandler>(game, yolkrise::PostGameStep::LiveEventFreeGameOfferHandler))
        << "the step hands on";
    EXPECT_EQ(LiveEventFreeGameOfferUtility::Offered(), c.offered);
    // Making the offer stores the event's id. In the rows without an offer the stored id must be
    // something other than "9", so a refused offer may not leave a mark.
    EXPECT_EQ(SaveFileAccessor::LastEventFreeGameTriggerID() == "9", c.offered);
    game.StepSeconds(1.0);
    EXPECT_EQ(game.World().FindObjectOfType<yolkrise::LiveEventFreeGamePopupController>() != nullptr, c.offered);
    // The rest applies only where there was an offer: the dialogue is closed and the question put
    // again.
    if (!c.offered) continue;
    // Once per event: the next normal game offers nothing.
    yolkrise::PopupService::HidePopupWithName(LiveEventFreeGameOfferUtility::kPopupName, true);
    game.StepSeconds(1.0);
    // Reset is not called in between, so this shows the refusal within the same run of the app.
    EXPECT_FALSE(LiveEventFreeGameOfferUtility::CheckPromptForFreeGameOffer());
  }
}

TEST_F(LiveEventFreeGameInGame, TheDialogueSpeaksAsTheOfferAndItsPlayStartsTheEventGameWithoutAnAdvert) {
  GameSession game(FreeGameEventStartedDaysAgo(8), m_data.Path());
  StartUntilEventRuns(game);
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(2);
  // With no video to be had, reaching the event scene below cannot have depended on one.
  m_ads.rvAvailable = false;
  // The offer is asked for directly here, not through the chain's step. It has to succeed, as
  // everything below works on the dialogue it opens.
  ASSERT_TRUE(LiveEventFreeGameOfferUtility::CheckPromptForFreeGameOffer());
  game.StepSeconds(1.0);
  auto* popup = game.World().FindObjectOfType<yolkrise::LiveEventFreeGamePopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(LiveEventFreeGameOfferUtility::PopupOpen());
  // The texts are copied before play is pressed, because the dialogue is gone afterwards. They are
  // compared whole, so a label that merely contains "Chicken" would not do.
  std::vector<std::string> shown;
  for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) shown.push_back(text->GetText());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "You haven't tried the event yet. Have a game on me!"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Chicken"), shown.end());

  popup->OnPlayButtonPressed();
  EXPECT_TRUE(game.StepUntilScene("EndlessScene", 10.0));
  EXPECT_EQ(yolkrise::GameFlowManager::CurrentGameType(), yolkrise::GameType::LiveEventChallenge);
  EXPECT_TRUE(m_ads.shown.empty()) << "the free game needs no advert";
  // Playing the free game counts as having played event 9, which by the table in the test above
  // rules out another offer for it.
  EXPECT_EQ(SaveFileAccessor::LastEventPlayedID(), "9");
  EXPECT_FALSE(LiveEventFreeGameOfferUtility::PopupOpen()) << "the dialogue went";
}

TEST_F(LiveEventFreeGameInGame, AfterAChallengeGameTheLastStepInvitesBackUnlessCoinsFlyOrASkinWasJustWorn) {
  GameSession game(FreeGameEventStartedDaysAgo(3), m_data.Path());
  StartUntilEventRuns(game);
  using yolkrise::GameType;
  using yolkrise::PostGameChallengePopupHandler;
  struct Case {
    const char* what;
    GameType previous;
    bool skip, equippedFromPopup;
    const char* popup;  // none: nothing
  };
  const Case cases[] = {
      {"a normal game", GameType::Normal, false, false, nullptr},
      {"an event game while coins fly", GameType::LiveEventChallenge, true, false, nullptr},
      {"an event game", GameType::LiveEventChallenge, false, false, "LiveEventBuddyRescue"},
      {"a daily challenge, which the shipped settings switch off", GameType::DailyChallenge, false, false, nullptr},
      {"a mini-game", GameType::MiniGame, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yolkrise::CurrentUnlockedSkinsFacade::SetDidEquipSkinFromPopup(c.equippedFromPopup);
    // PopupAfter answers with a popup's name or with nothing. Both sides of the comparison turn
    // nothing into "none", so a failure prints something readable.
    const auto popup = PostGameChallengePopupHandler::PopupAfter(c.previous, c.skip);
    EXPECT_EQ(popup.value_or("none"), c.popup ? c.popup : "none")
        << yolkrise::DailyChallengeUtility::IsEnabled();
  }
  yolkrise::CurrentUnlockedSkinsFacade::SetDidEquipSkinFromPopup(false);

  // The daily challenge's states, in place of the session's challenge for the while.
  struct DailyCase {
    const char* what;
    bool enabled;
    std::int32_t progress, required;
    bool allSecret, equippedFromPopup, invited;
  };
  // Only the first row invites: the challenge is on, 75 of 110 keys are collected, a secret skin
  // is still locked and none was just worn. Each later row changes exactly one of these, so a
  // failing row points at the condition that broke.
  const DailyCase daily[] = {
      {"keys still to collect", true, 75, 110, false, false, true},
      {"the buddy freed", true, 110, 110, false, false, false},
      {"a skin worn from the unlock popup", true, 75, 110, false, true, false},
      {"every secret skin unlocked", true, 75, 110, true, false, false},
      {"the challenge off", false, 75, 110, false, false, false},
  };
  for (const DailyCase& c : daily) {
    SCOPED_TRACE(c.what);
    FreeGameDailyState state;
    state.enabled = c.enabled;
    state.progress = c.progress;
    state.required = c.required;
    state.allSecret = c.allSecret;
    // The registry is given the address of a local object, so it has to be cleared before this
    // pass of the loop ends. The checks in between are EXPECTs, which carry on after a failure, so
    // the clearing line is still reached.
    yolkrise::DailyChallengeUtility::Register(&state);
    yolkrise::CurrentUnlockedSkinsFacade::SetDidEquipSkinFromPopup(c.equippedFromPopup);
    EXPECT_EQ(PostGameChallengePopupHandler::PopupAfter(GameType::DailyChallenge, false).value_or("none"),
              c.invited ? "DailyChallenge" : "none");
    // Flying coins outrank the rest: even the first row, which invites otherwise, gives nothing
    // here.
    EXPECT_FALSE(PostGameChallengePopupHandler::PopupAfter(GameType::DailyChallenge, true)) << "coins flying";
    yolkrise::DailyChallengeUtility::Register(nullptr);
  }
  yolkrise::CurrentUnlockedSkinsFacade::SetDidEquipSkinFromPopup(false);

  // The installed step asks for the buddy-rescue popup by its name after an event game.
  yolkrise::GameFlowManager::SetPreviousGameType(GameType::LiveEventChallenge);
  // The step is handed no game type. It goes by the previous game set just above, so that line has
  // to come first.
  EXPECT_TRUE(RunStep<PostGameChallengePopupHandler>(game, yolkrise::PostGameStep::PostGameChallengePopupHandler));
  game.StepSeconds(0.5);
  EXPECT_NE(game.World().FindObjectOfType<yolkrise::LiveEventBuddyRescuePopupController>(), nullptr) << "asked for by name";

  // Every buddy freed: the event has nothing left to invite to.
  if (auto robot = yolkrise::SkinUnlockRuleService::FindRuleWithID("player.robot")) robot->UnlockPlayerSkin(false, false, true);
  // The event has a single buddy, so winning the robot wins them all. The question below is the
  // one that gave "LiveEventBuddyRescue" in the first table, and now it gives nothing.
  ASSERT_TRUE(LiveEventService::UnlockedAllRewards());
  EXPECT_FALSE(PostGameChallengePopupHandler::PopupAfter(GameType::LiveEventChallenge, false));
}

}  // namespace
