// The narrative screen after a won level, in the running game on the virtual clock: the
// bubbles one per interval, next and skip, the dialogue told as the screen opens, the way
// back to the level end; and drawn headless in both languages at two sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/passive_narrative_service.hpp"
#include "core/persistence/passive_narrative_progress.hpp"
#include "core/save/passive_narrative_progress_tracker.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/render/sprite_renderer.hpp"  // before the animator, whose header needs it complete
#include "engine/animation/animator.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "events/narrative/passive_narrative_manager_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "gameplay/flow/i_game_ui.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/level_pieces/level_end_trigger_controller.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/headless_game.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/screens/level_end/level_end_ui_controller.hpp"
#include "ui/screens/level_end/level_end_ui_mini_game_controller.hpp"
#include "ui/screens/main_control.hpp"
#include "ui/screens/narrative/passive_narrative_ui_controller.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::PassiveNarrativeUIController;
using yolkrise::UIType;

// These tests open the narrative screen in a running game and follow its dialogue through next,
// skip and continue, stepping the clock to both sides of each delay. The dialogue travels from the
// shared config into the manager's queues when these are rebuilt, and the screen takes it from
// there as it opens. Opening also records it as told, so showing another needs a new ID or a
// cleared record, and then a rebuild. The last test draws the shipped story and measures its texts
// against their boxes.
engine::GameObject* NarrativeChild(const PassiveNarrativeUIController& screen, const char* path) {
  engine::Transform* found = screen.GetGameObject().GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

// A path that leads nowhere gives false, just like a child that is switched off. A negative check
// alone therefore does not prove that the child exists.
bool NarrativeChildShown(const PassiveNarrativeUIController& screen, const char* path) {
  const engine::GameObject* object = NarrativeChild(screen, path);
  return object && object->ActiveInHierarchy();
}

// The game scene with a dialogue of the worn chicken waiting; the screen opened as the win does.
class NarrativeScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    yolkrise::PassiveNarrativeConfig dialogue;
    dialogue.SkinID = "player.chicken";
    dialogue.DialogueID = "test.dialogue";
    dialogue.CharacterDialogueOverride = "Who goes there?";
    dialogue.NonPlayerDialogueOverride = "Only a duck.";
    dialogue.ShouldShowPlayerDialogueFirst = true;
    dialogue.NonPlayerSkinID = "player.duck";
    dialogue.PlayerHexColor = "#FF0000";
    dialogue.NonPlayerHexColor = "not a colour";
    // Replaces the whole list, so the test dialogue is the only one the queues can be built from.
    yolkrise::SharedAppConfig::LocalConfig()->PassiveNarrative = {dialogue};
    // This is not the pause between bubbles: with 0 here, the bubbles still come two seconds
    // apart.
    yolkrise::SharedAppConfig::LocalConfig()->GameConfig.PassiveNarrativeDialogueDisplayIntervalInSeconds = 0;
    // Has to come after the config is filled, since the queues keep what they were last built
    // from.
    game.World().FindObjectOfType<yolkrise::PassiveNarrativeManagerComponent>()->RebuildQueues();
    yolkrise::Localiser::SetCurrentLanguage("en");
  }
  PassiveNarrativeUIController& Open() {
    // Swapped in as the win swaps it, so that it is the screen the game shows.
    GameFlowManager::GameUI()->SwapUI(UIType::Title, UIType::PassiveNarrative);
    auto* screen = game.World().FindObjectOfType<PassiveNarrativeUIController>();
    // Throws because the function returns a reference and so has nothing to return on failure; a
    // fatal gtest assertion cannot be used in a function that returns a value. The test framework
    // reports the exception as a failed test.
    if (!screen || !screen->GetGameObject().ActiveInHierarchy()) throw std::runtime_error("no narrative screen in the game scene");
    return *screen;
  }
  static bool PlayerUp(const PassiveNarrativeUIController& s) { return NarrativeChildShown(s, "PlayerBubble"); }
  static bool NpcUp(const PassiveNarrativeUIController& s) { return NarrativeChildShown(s, "NonPlayerBubble"); }

  yolkrise::testing::GameSession game;
};

TEST_F(NarrativeScreen, TheBubblesAppearTwoSecondsApartAndTheDialogueCountsAsShownOnOpening) {
  PassiveNarrativeUIController& screen = Open();
  // Told as soon as the screen opens, whatever follows.
  ASSERT_EQ(yolkrise::PassiveNarrativeProgress::SharedInstance()->ShownDialogueDataList.size(), 1u);
  EXPECT_EQ(yolkrise::PassiveNarrativeProgress::SharedInstance()->ShownDialogueDataList[0].DialogueID, "test.dialogue");
  EXPECT_TRUE(PlayerUp(screen));
  EXPECT_FALSE(NpcUp(screen));
  EXPECT_TRUE(NarrativeChildShown(screen, "Skip"));
  // Skip is the main control while the dialogue runs, and Continue takes over once it has ended,
  // as checked at the end of this test.
  EXPECT_EQ(yolkrise::ShownMainControl(), NarrativeChild(screen, "Skip"));
  EXPECT_EQ(NarrativeChild(screen, "PlayerBubble/Dialogue")->GetComponent<engine::ui::Text>()->GetText(), "Who goes there?");
  EXPECT_EQ(NarrativeChild(screen, "PlayerBubble/NamePlate/Name")->GetComponent<engine::ui::Text>()->GetText(), "Chicken");
  // "#FF0000" has to come out as full red with an alpha of 1, though the string gives no alpha.
  EXPECT_EQ(NarrativeChild(screen, "PlayerBubble/NamePlate")->GetComponent<engine::ui::Image>()->GetColor(), (engine::Color{1, 0, 0, 1}));
  // The plate whose colour does not read keeps its own, said once.
  EXPECT_NE(NarrativeChild(screen, "NonPlayerBubble/NamePlate")->GetComponent<engine::ui::Image>()->GetColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(game.log.Count("not a colour"), 1);
  // A duck's bubble sits lower than King Spiky's.
  EXPECT_EQ(NarrativeChild(screen, "NonPlayerBubble")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y, -28.0f);
  // Brackets the two-second interval: the second bubble is missing at 1.9 s and there at 2.1 s. It
  // then holds for an interval of its own, so the dialogue has ended by 4.1 s and not as soon as
  // the last bubble appears.
  game.StepSeconds(1.9);
  EXPECT_FALSE(NpcUp(screen));
  game.StepSeconds(0.2);
  EXPECT_TRUE(NpcUp(screen));
  EXPECT_FALSE(screen.IsDialogueEnded());
  game.StepSeconds(2.0);
  EXPECT_TRUE(screen.IsDialogueEnded());
  EXPECT_FALSE(NarrativeChildShown(screen, "Skip"));
  EXPECT_EQ(yolkrise::ShownMainControl(), NarrativeChild(screen, "Continue"));
}

// Each bubble pops in as it is shown, and its exit shrinks and fades it away.
TEST_F(NarrativeScreen, ABubblePopsInWhenShownAndItsExitTakesItAway) {
  PassiveNarrativeUIController& screen = Open();
  // One frame lets the animator enter its state, while the bubble is still near the small, faint
  // start of the pop-in that the checks below look for.
  game.Step();
  engine::GameObject* bubble = NarrativeChild(screen, "PlayerBubble");
  ASSERT_TRUE(PlayerUp(screen));
  const auto* animator = bubble->GetComponent<engine::Animator>();
  const auto* fade = bubble->GetComponent<engine::ui::CanvasGroup>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(animator->IsInState("PassiveNarrative_enter")) << animator->CurrentStateName();
  EXPECT_LT(bubble->GetTransform().LocalScale().x, 0.6f) << "it starts small";
  EXPECT_LT(fade->Alpha(), 1.0f);
  game.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(bubble->GetTransform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
  // The next bubble pops in on its own when its turn comes.
  screen.OnNextDialogueButtonPressed();
  // Only half a second has passed, well short of the interval, so the second bubble is here
  // because of the press. A single frame catches it while it is still small.
  game.Step();
  engine::GameObject* npc = NarrativeChild(screen, "NonPlayerBubble");
  EXPECT_LT(npc->GetTransform().LocalScale().x, 0.6f);
  // The exit is played on the first bubble alone. The second must finish its own pop-in
  // undisturbed, which shows that the two do not share animation state.
  bubble->GetComponent<yolkrise::SpeechBubbleController>()->PlayExitTransition();
  game.Step();
  EXPECT_TRUE(animator->IsInState("PassiveNarrative_exit"));
  game.StepSeconds(0.5);
  // The exit ends at 0.3 of full size, not at zero; it is the alpha of 0 that makes the bubble
  // disappear.
  EXPECT_NEAR(bubble->GetTransform().LocalScale().x, 0.3f, 1e-4f);
  EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f) << "faded away";
  EXPECT_FLOAT_EQ(npc->GetTransform().LocalScale().x, 1.0f) << "the other bubble stays";
}

TEST_F(NarrativeScreen, NextBringsTheFollowingBubbleAndOnTheLastEndsAfterATenthOfASecond) {
  PassiveNarrativeUIController& screen = Open();
  game.Step();
  screen.OnNextDialogueButtonPressed();
  EXPECT_TRUE(NpcUp(screen));  // at once, not after the interval
  // Both bubbles are up, yet one still counts as queued: the bubble on show stays in the queue
  // until the dialogue moves past it.
  EXPECT_EQ(screen.QueuedBubbleCount(), 1u);
  game.StepSeconds(0.5);
  // With no bubble left to bring, this press ends the dialogue after a tenth of a second: it is
  // still running at 0.05 s and over at 0.15 s. Waiting for the interval instead would take far
  // longer.
  screen.OnNextDialogueButtonPressed();
  game.StepSeconds(0.05);
  EXPECT_FALSE(screen.IsDialogueEnded());
  game.StepSeconds(0.1);
  EXPECT_TRUE(screen.IsDialogueEnded());
  EXPECT_FALSE(NarrativeChildShown(screen, "Skip"));
  // Continue goes back to the level end's screen.
  screen.OnContinueButtonPressed();
  game.Step();
  EXPECT_FALSE(screen.GetGameObject().ActiveInHierarchy());
}

TEST_F(NarrativeScreen, SkipAtOnceShowsBothBubblesAndEndsTheDialogueOnce) {
  PassiveNarrativeUIController& screen = Open();
  ASSERT_TRUE(NarrativeChildShown(screen, "Skip")) << "the skip control can be pressed while the dialogue runs";
  // Pressed without a single step after opening, when only the first bubble is up, so skip itself
  // has to bring the second one.
  screen.OnSkipDialogueButtonPressed();
  EXPECT_TRUE(PlayerUp(screen));
  EXPECT_TRUE(NpcUp(screen));
  EXPECT_TRUE(screen.IsDialogueEnded());
  EXPECT_FALSE(NarrativeChildShown(screen, "Skip"));
  EXPECT_TRUE(NarrativeChildShown(screen, "Continue"));
  screen.OnNextDialogueButtonPressed();  // after the end nothing restarts
  // Three seconds is longer than the interval, so a timer left over from before the skip would
  // have fired by now and shown itself.
  game.StepSeconds(3.0);
  EXPECT_TRUE(screen.IsDialogueEnded());
  EXPECT_EQ(yolkrise::PassiveNarrativeProgress::SharedInstance()->ShownDialogueDataList.size(), 1u);
}

TEST_F(NarrativeScreen, ADialogueWithoutLinesEndsAtOnceAndOneWithOnlyTheNpcShowsOnlyItsBubble) {
  // A reference into the config's own list, so the edits below change the config directly. They
  // reach the screen only through the rebuild that follows them.
  auto& dialogue = yolkrise::SharedAppConfig::LocalConfig()->PassiveNarrative[0];
  dialogue.CharacterDialogueOverride.reset();
  game.World().FindObjectOfType<yolkrise::PassiveNarrativeManagerComponent>()->RebuildQueues();
  PassiveNarrativeUIController& screen = Open();
  EXPECT_FALSE(PlayerUp(screen));
  EXPECT_TRUE(NpcUp(screen));
  // The count matches the one bubble on show; the player's missing line leaves no empty place in
  // the queue.
  EXPECT_EQ(screen.QueuedBubbleCount(), 1u);
  GameFlowManager::GameUI()->HideUI(UIType::PassiveNarrative);

  // The first opening has already recorded "test.dialogue" as told, so the silent version needs an
  // ID of its own to be offered.
  dialogue.DialogueID = "test.silent";
  dialogue.NonPlayerDialogueOverride.reset();
  game.World().FindObjectOfType<yolkrise::PassiveNarrativeManagerComponent>()->RebuildQueues();
  PassiveNarrativeUIController& silent = Open();
  EXPECT_FALSE(PlayerUp(silent));
  EXPECT_FALSE(NpcUp(silent));
  // Nothing was pressed and no time has passed: with no line to show, opening the screen is also
  // the end of the dialogue, so the player is not left waiting.
  EXPECT_TRUE(silent.IsDialogueEnded());
}

// The mini-game's scene has the screen too: it opens over the mini-game's level end and
// continue goes back to that screen, whose control then takes the player on.
TEST(NarrativeScreenInTheMiniGame, ContinueGoesBackToTheMiniGamesLevelEnd) {
  yolkrise::testing::GameSession game([] { yolkrise::LevelProgressionService::SetCurrentClassicLevel(5); });
  // Set before the session is stepped to its first scene, because it decides which scene the
  // launch leads to.
  yolkrise::MiniGameService::SetIsMinigameInitialSceneOnNextLaunch(true);
  ASSERT_TRUE(game.StepUntilScene("MiniGameScene", 10.0));
  GameFlowManager::SetGameType(yolkrise::GameType::MiniGame);
  GameFlowManager::GameUI()->SwapUI(UIType::Title, UIType::LevelEndMini);
  // Swaps out Gameplay and not the level end, so the mini-game's level end stays on beneath the
  // narrative and is there to go back to.
  GameFlowManager::GameUI()->SwapUI(UIType::Gameplay, UIType::PassiveNarrative);
  auto* screen = game.World().FindObjectOfType<PassiveNarrativeUIController>();
  ASSERT_NE(screen, nullptr) << "the shipped story of the starting skin opens the screen";
  EXPECT_EQ(yolkrise::ShownMainControl(), NarrativeChild(*screen, "Skip"));
  screen->OnSkipDialogueButtonPressed();
  screen->OnContinueButtonPressed();
  game.Step();
  EXPECT_FALSE(screen->GetGameObject().ActiveInHierarchy());
  const auto* levelEnd = game.World().FindObjectOfType<yolkrise::LevelEndUIMiniGameController>();
  ASSERT_NE(levelEnd, nullptr);
  EXPECT_TRUE(levelEnd->GetGameObject().ActiveInHierarchy());
}

// A won first level with the shipped story of the starting skin, 2.5 s into its dialogue:
// both bubbles, their name plates and the skip control over the level end.
class NarrativePicture : public ::testing::TestWithParam<std::pair<int, int>> {};

// Runs once for each window size. It first checks the shipped story as a win brings it up, then
// reopens it in each language to measure the texts and save a picture.
TEST_P(NarrativePicture, BothBubblesStandOverTheLevelEndWithTheirTextsInTheirBoxes) {
  const auto [width, height] = GetParam();
  yolkrise::testing::HeadlessGame game;
  game.DrawAt(width, height);
  ASSERT_TRUE(game.ReachTitleWithAdverts());
  GameFlowManager::HandleStartButtonPressed(true);
  game.StepSeconds(1.0);
  ASSERT_EQ(yolkrise::GameStateUtility::State, yolkrise::GameState::InGame);
  // The shipped story's character waits at this first level's end.
  const auto* end = game.World().FindObjectOfType<yolkrise::LevelEndTriggerController>();
  ASSERT_NE(end, nullptr);
  const engine::Transform* kingSpiky = end->GetGameObject().GetTransform().Find("KingSpiky");
  ASSERT_NE(kingSpiky, nullptr);
  EXPECT_TRUE(kingSpiky->GetGameObject().ActiveInHierarchy());
  GameFlowManager::HandlePlayerCrossedLevelEnd();
  PassiveNarrativeUIController* screen = nullptr;
  // The condition also stores the screen it finds, so the pointer is set once the wait succeeds.
  // The assertion stops the test before a null one could be used.
  ASSERT_TRUE(game.StepUntil([&] { return (screen = game.World().FindObjectOfType<PassiveNarrativeUIController>()) != nullptr; }, 10.0));
  // 2.5 s lies between the second bubble at two seconds and the end of the dialogue at four, the
  // stretch in which both bubbles and the skip control are up together.
  game.StepSeconds(2.5);
  EXPECT_TRUE(NarrativeChildShown(*screen, "PlayerBubble"));
  EXPECT_TRUE(NarrativeChildShown(*screen, "NonPlayerBubble"));
  EXPECT_TRUE(NarrativeChildShown(*screen, "Skip"));
  // Placed 66 units higher than the duck's bubble, which the first test finds at -28.
  EXPECT_EQ(NarrativeChild(*screen, "NonPlayerBubble")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y, 38.0f);
  const auto* levelEnd = game.World().FindObjectOfType<yolkrise::LevelEndUIController>();
  ASSERT_NE(levelEnd, nullptr);
  EXPECT_TRUE(levelEnd->GetGameObject().ActiveInHierarchy()) << "the level end stays under the dialogue";
  engine::FontCache fonts;
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(language);
    // The languages are registered before one is chosen. The assertion after the choice matters
    // because a choice that did not take would measure the same language twice and still pass.
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    ASSERT_EQ(yolkrise::Localiser::CurrentLanguage(), language);
    // The screen reads its texts when it opens: the same dialogue, untold again, opened anew
    // in this language.
    yolkrise::PassiveNarrativeProgress::SharedInstance()->ShownDialogueDataList.clear();
    // The order counts: with the record cleared, the rebuild can offer the dialogue again, and
    // hiding the screen before showing it makes it open anew and read its texts in the current
    // language.
    game.World().FindObjectOfType<yolkrise::PassiveNarrativeManagerComponent>()->RebuildQueues();
    GameFlowManager::GameUI()->HideUI(UIType::PassiveNarrative);
    GameFlowManager::GameUI()->ShowUI(UIType::PassiveNarrative);
    game.StepSeconds(2.5);
    for (const char* path : {"PlayerBubble/Dialogue", "NonPlayerBubble/Dialogue", "PlayerBubble/NamePlate/Name",
                             "NonPlayerBubble/NamePlate/Name", "Skip/Label", "Next/Label", "SkipHint/Label"}) {
      const auto* text = NarrativeChild(*screen, path)->GetComponent<engine::ui::Text>();
      const engine::Rect box = text->GetRectTransform()->ScreenRect();
      const engine::Rect drawn = text->DrawnRect(fonts);
      EXPECT_FALSE(text->GetText().empty()) << path;
      // Each edge may overstep its box by two units: a box from 100 to 300 accepts text drawn from
      // 98 to 302. The check above for empty text is needed because an empty string would fit any
      // box.
      EXPECT_GE(drawn.x, box.x - 2.0f) << path;
      EXPECT_LE(drawn.x + drawn.width, box.x + box.width + 2.0f) << path;
      EXPECT_GE(drawn.y, box.y - 2.0f) << path;
      EXPECT_LE(drawn.y + drawn.height, box.y + box.height + 2.0f) << path;
    }
    const std::filesystem::path folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    // Language and size are both part of the name, as in
    // yolkrise_screen_narrative_pt-br_800x600.png, so the four pictures do not overwrite one
    // another.
    EXPECT_TRUE(game.Screenshot(folder / ("yolkrise_screen_narrative_" + std::string(language) + "_" + std::to_string(width) + "x" +
                                          std::to_string(height) + ".png")));
  }
}

// One wide shape, 16:9, and one narrower, 4:3, so the layout is checked at two proportions and not
// just two scales.
INSTANTIATE_TEST_SUITE_P(Sizes, NarrativePicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace
