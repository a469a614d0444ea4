// The live event's load-in greeting in the whole game: the start scene and a running event on
// the stand-in backend's time. Once per event after a finished level, remembered across
// launches until a start in the event's last day; its buddies as many as the event has; its
// play leading on to the buddy-rescue popup; and pictures of it and of the free-game dialogue
// in both languages at two window sizes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/facades/load_in_popup_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/startup/game_context.hpp"
#include "engine/ui/text.hpp"
#include "events/popups/buddy_rescue_popup.hpp"
#include "events/popups/live_event_free_game.hpp"
#include "events/popups/load_in_popup.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/events/popups/popup_session.hpp"
#include "tests/support/game_session.hpp"
#include "ui/chains/title_popup_steps.hpp"

namespace {

using yolkrise::LiveEventService;
using yolkrise::LoadInPopupController;
using yolkrise::LoadInPopupUtility;
using yolkrise::testing::GameSession;

// A running event with the first `skins` of three buddies, started two days ago and ending
// `hoursLeft` hours from now.
std::function<void()> LoadInEvent(int skins, std::int64_t hoursLeft = 24 * 10, std::int32_t id = 11) {
  using yolkrise::testing::popups::Mission;
  const char* rules[] = {"player.robot", "player.penguin", "player.duck"};
  std::string missions = Mission("1", 1, 5, 1, "250");
  for (int i = 0; i < skins; ++i) missions += "," + Mission(std::to_string(i + 2), 1, 10, 2, rules[i]);
  return yolkrise::testing::popups::SpringEvent(id, 2, hoursLeft, missions);
}

class LoadInPopupInGame : public yolkrise::testing::popups::PopupSessionTest {
 protected:
  // The chain's load-in step, as installed, run to its end; the popup it showed, if any.
  static LoadInPopupController* RunLoadInStep(GameSession& game) {
    auto steps = yolkrise::PostGameChainSteps::Create(false);
    auto step = std::dynamic_pointer_cast<yolkrise::LoadInPopupStep>(steps[static_cast<std::size_t>(yolkrise::PostGameStep::LoadInPopupStep)]);
    EXPECT_NE(step, nullptr);
    if (!step) return nullptr;
    bool finished = false;
    step->SetOnFinish([&](vantrel::runtime::IChainHandler&) { finished = true; });
    yolkrise::GameContext::StaticStartRoutine(vantrel::runtime::HandleChainStep(step));
    EXPECT_TRUE(game.StepUntil([&] { return finished; }, 1.0));
    game.StepSeconds(0.8);
    return game.World().FindObjectOfType<LoadInPopupController>();
  }
};

TEST_F(LoadInPopupInGame, ShownOncePerEventAfterAFinishedLevelAndGreetedAgainAfterAStartInTheLastDay) {
  {
    GameSession game(LoadInEvent(3), m_data.Path());
    StartUntilEventRuns(game);
    EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopup());
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(0);
    EXPECT_EQ(RunLoadInStep(game), nullptr) << "nothing before a finished level";

    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
    LoadInPopupController* popup = RunLoadInStep(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopupForCurrentSesion());
    EXPECT_TRUE(yolkrise::LiveEventFreeGameOfferUtility::LoadInPopupOnScreen()) << "other offers hold back";
    EXPECT_EQ(popup->ShownSkinCount(), 3);
    std::vector<std::string> shown;
    for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) shown.push_back(text->GetText());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Spring Fling"), shown.end());

    // Its play leads on to the buddy-rescue popup, by name, and the greeting goes.
    popup->OnPlayButtonPressed();
    game.StepSeconds(1.0);
    EXPECT_TRUE(LiveEventService::DidDisplayEventChallengePopup());
    EXPECT_NE(game.World().FindObjectOfType<yolkrise::LiveEventBuddyRescuePopupController>(), nullptr);
    EXPECT_EQ(game.World().FindObjectOfType<LoadInPopupController>(), nullptr);
    EXPECT_FALSE(yolkrise::LiveEventFreeGameOfferUtility::LoadInPopupOnScreen());
    EXPECT_EQ(RunLoadInStep(game), nullptr) << "once per event";
  }
  {
    // The next launch remembers it.
    GameSession again(LoadInEvent(3), m_data.Path());
    StartUntilEventRuns(again);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
    EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopup());
    EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopupForCurrentSesion());
    EXPECT_EQ(RunLoadInStep(again), nullptr);
  }
  {
    // Another event is greeted, whatever the flag of the last one says.
    GameSession other(LoadInEvent(3, 240, 12), m_data.Path());
    StartUntilEventRuns(other);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
    EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopup());
    EXPECT_NE(RunLoadInStep(other), nullptr);
  }
}

TEST_F(LoadInPopupInGame, AnEventWithFewerBuddiesShowsOnlyThoseAndALastDayStartForgetsTheGreeting) {
  struct Case {
    int skins;
    std::int64_t hoursLeft;
    int shown;
  };
  const Case cases[] = {{1, 240, 1}, {2, 240, 2}, {3, 12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skins) + " buddies, " + std::to_string(c.hoursLeft) + " hours left");
    const yolkrise::testing::TempDir data;
    m_backend.WriteSettings(data.Path());
    GameSession game(LoadInEvent(c.skins, c.hoursLeft), data.Path());
    StartUntilEventRuns(game);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(4);
    ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(LoadInPopupController::kPopupName));
    game.StepSeconds(0.8);
    LoadInPopupController* popup = game.World().FindObjectOfType<LoadInPopupController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownSkinCount(), c.shown);
    popup->OnCloseButtonPressed();
    game.StepSeconds(1.0);
    EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopup()) << "stored when it opened";
  }
  // A start in the event's last day forgets the greeting, which may then come once more.
  {
    GameSession game(LoadInEvent(3, 240), m_data.Path());
    StartUntilEventRuns(game);
    ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(LoadInPopupController::kPopupName));
    game.StepSeconds(0.8);
    EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopup());
  }
  GameSession lastDay(LoadInEvent(3, 12), m_data.Path());
  StartUntilEventRuns(lastDay);
  EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopup());
}

TEST_F(LoadInPopupInGame, PicturesOfTheGreetingAndTheFreeGameDialogue) {
  GameSession game(LoadInEvent(3), m_data.Path());
  StartUntilEventRuns(game);
  std::vector<yolkrise::testing::popups::Shot> shots;
  for (const char* name : {LoadInPopupController::kPopupName, yolkrise::LiveEventFreeGameOfferUtility::kPopupName})
    shots.push_back({std::string("popup_") + name,
                     [&game, name] {
                       ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(name));
                       game.StepSeconds(0.8);
                     },
                     [&game, name] {
                       yolkrise::PopupService::HidePopupWithName(name, true);
                       game.StepSeconds(0.5);
                     }});
  yolkrise::testing::popups::TakePictures(game, shots);
}

}  // namespace
