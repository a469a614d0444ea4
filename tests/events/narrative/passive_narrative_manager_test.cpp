// The passive narrative in the running game: which dialogue of a skin is current, when its
// character stands at the level end and when its screen may show, what is kept in the save
// file over restarts, and the story icon of the skin store.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/passive_narrative_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/persistence/passive_narrative_progress.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/passive_narrative_progress_tracker.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "events/narrative/passive_narrative_manager_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::NarrativeProgressState;
using yolkrise::PassiveNarrativeConfig;
using yolkrise::PassiveNarrativeProgress;
using yolkrise::PassiveNarrativeService;

// The expected names "Chicken" and "Galinha" further down belong to this skin, so a different key
// here means changing them too.
constexpr const char* kNarrativeSkin = "player.chicken";

// Neither override is set, so the texts come from the two localisation keys unless a test adds an
// override itself. The two keys and the two colours differ, so a getter that answered with the
// other side's value would fail its check.
PassiveNarrativeConfig NarrativeDialogue(const char* skin, const char* id, int requirement) {
  PassiveNarrativeConfig dialogue;
  dialogue.SkinID = skin;
  dialogue.DialogueID = id;
  dialogue.CharacterDialogueLocalizationKey = "narrative.chicken.1.player";
  dialogue.NonPlayerDialogueLocalizationKey = "narrative.chicken.1.npc";
  dialogue.LevelRequirement = requirement;
  dialogue.NonPlayerSkinID = "player.duck";
  dialogue.PlayerHexColor = "#112233";
  dialogue.NonPlayerHexColor = "#445566";
  return dialogue;
}

// The running game with the narrative configured as the test says, its queues rebuilt.
class NarrativeInTheGame : public ::testing::Test {
 protected:
  // Replaces the whole configured list and then rebuilds, because the queues are made from the
  // configuration and the saved records and would otherwise still hold the old dialogues. It needs
  // the manager, so call it only once GameScene has been reached.
  void Configure(std::vector<PassiveNarrativeConfig> dialogues) {
    yolkrise::SharedAppConfig::LocalConfig()->PassiveNarrative = std::move(dialogues);
    Manager().RebuildQueues();
  }
  // Looks the manager up again on each call instead of keeping a pointer. It throws when there is
  // none, because the result is dereferenced and a GoogleTest ASSERT cannot be used in a function
  // that returns a value.
  yolkrise::PassiveNarrativeManagerComponent& Manager() {
    auto* manager = game.World().FindObjectOfType<yolkrise::PassiveNarrativeManagerComponent>();
    if (!manager) throw std::runtime_error("no narrative manager in the start scene");
    return *manager;
  }
  // Lists the identities in the order they were recorded, for all skins together, so a test can
  // check both the order and that nothing was recorded twice.
  static std::vector<std::string> ShownIds() {
    std::vector<std::string> ids;
    for (const auto& shown : PassiveNarrativeProgress::SharedInstance()->ShownDialogueDataList) ids.push_back(shown.DialogueID);
    return ids;
  }

  // GoogleTest builds a new fixture object for each test, so each one starts a session of its own
  // and ends it when the test is over.
  yolkrise::testing::GameSession game;
};

// Requirements are compared with the total of finished levels, not with the levels since the last
// dialogue. With 3 and 5, the second story is due at level 5; counted from the first it would come
// at level 8, beyond this loop.
TEST_F(NarrativeInTheGame, DialoguesOfOneSkinWaitForTheirOwnCountOfFinishedLevels) {
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // The static service calls below are answered by the registered manager, so the test stops here
  // if the facade is not tied to the one in this scene.
  ASSERT_TRUE(PassiveNarrativeService::IsRegistered(&Manager()));
  Configure({NarrativeDialogue(kNarrativeSkin, "story.3", 3), NarrativeDialogue(kNarrativeSkin, "story.5", 5)});
  EXPECT_EQ(PassiveNarrativeService::SkinIDsWithNarrative(), std::vector<std::string>{kNarrativeSkin});
  EXPECT_EQ(PassiveNarrativeProgress::NarrativeProgressStateForSkinID(kNarrativeSkin), NarrativeProgressState::NotStarted);
  std::vector<int> npcLevels;
  std::vector<int> shownAfter;
  // Seven rounds go two past the last requirement, so a dialogue offered a second time would
  // appear as an extra entry in the lists.
  for (int level = 1; level <= 7; ++level) {
    // The level end is placed before the level is won; the screen is asked for after.
    if (PassiveNarrativeService::CanSetupNPCForLevel(kNarrativeSkin)) npcLevels.push_back(level);
    // The count must rise between the two questions. Before level 3 is won only two levels are
    // finished, yet the character must already stand at its end; the screen may show only once the
    // count has reached 3.
    PassiveNarrativeService::UpdateFinishedLevelsForSkin(kNarrativeSkin);
    if (PassiveNarrativeService::CanShowAvailableNarrative(kNarrativeSkin)) {
      shownAfter.push_back(level);
      // Recording the dialogue is what makes the next one current. Without it "story.3" would stay
      // at the front of the queue and "story.5" would never get its turn.
      PassiveNarrativeService::SaveCurrentDialogueAsShown(kNarrativeSkin);
    }
  }
  // Trace for "story.5": before level 5 the count is 4 and the win to come makes 5, so the
  // character is placed; after the win the count is 5 and the screen shows. At level 4 the count
  // goes from 3 to 4, short of 5, and neither happens.
  EXPECT_EQ(npcLevels, (std::vector<int>{3, 5}));
  EXPECT_EQ(shownAfter, (std::vector<int>{3, 5}));
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"story.3", "story.5"}));
  // The count goes on after the last dialogue: the story ends at level 5, but levels 6 and 7 are
  // still added.
  EXPECT_EQ(PassiveNarrativeProgress::LevelsFinishedForSkin(kNarrativeSkin), 7);
  // All told: nothing waits any more, and the story is complete.
  EXPECT_FALSE(PassiveNarrativeService::CanSetupNPCForLevel(kNarrativeSkin));
  EXPECT_FALSE(PassiveNarrativeService::CanShowAvailableNarrative(kNarrativeSkin));
  EXPECT_EQ(PassiveNarrativeProgress::NarrativeProgressStateForSkinID(kNarrativeSkin), NarrativeProgressState::Completed);
}

// Five configured entries leave a queue of two dialogues, "story.a" and "story.b". The test asks
// everything of the first, moves on to the second, uses both up, and then checks the answers given
// when there is no dialogue to ask about.
TEST_F(NarrativeInTheGame, EveryQuestionAnswersFromTheCurrentDialogueAndNeutrallyWithoutOne) {
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  PassiveNarrativeConfig first = NarrativeDialogue(kNarrativeSkin, "story.a", -4);  // below none reads as none
  first.CharacterDialogueOverride = "";
  // The markup must come back unchanged, as the comparison below is with the exact same string.
  first.NonPlayerDialogueOverride = "Quack <b>loud</b>";
  first.ShouldShowPlayerDialogueFirst = false;
  PassiveNarrativeConfig second = NarrativeDialogue(kNarrativeSkin, "story.b", 0);
  // With its key cleared and no override set, "story.b" has no player text at all, which is the
  // case checked once it becomes current.
  second.CharacterDialogueLocalizationKey.clear();
  Configure({first, NarrativeDialogue(kNarrativeSkin, "story.a", 9), NarrativeDialogue("", "story.x", 0),
             NarrativeDialogue("player.duck", "", 0), second});

  // The language is fixed first, because the overrides and the plain names below are expected in
  // English only, whatever language the session started with.
  yolkrise::Localiser::SetCurrentLanguage("en");
  ASSERT_EQ(yolkrise::Localiser::CurrentLanguage(), "en");
  // No level has been finished yet, so this passes only if the requirement of -4 is already met at
  // a count of 0.
  EXPECT_TRUE(PassiveNarrativeService::CanShowAvailableNarrative(kNarrativeSkin));
  EXPECT_FALSE(PassiveNarrativeService::ShouldShowDialogueForPlayerCharacterFirst(kNarrativeSkin));
  EXPECT_EQ(PassiveNarrativeService::PlayerCharacterDialogue(kNarrativeSkin), std::optional<std::string>(""));
  EXPECT_EQ(PassiveNarrativeService::NonPlayerCharacterDialogue(kNarrativeSkin), std::optional<std::string>("Quack <b>loud</b>"));
  EXPECT_EQ(PassiveNarrativeService::PlayerCharacterNameForDialogue(kNarrativeSkin), "Chicken");
  EXPECT_EQ(PassiveNarrativeService::NonPlayerCharacterNameForDialogue(kNarrativeSkin), "Duck");
  EXPECT_EQ(PassiveNarrativeService::NonPlayerSkinIDForPlayerSkin(kNarrativeSkin), "player.duck");
  EXPECT_EQ(PassiveNarrativeService::PlayerNamePlateHexColorStringForPlayerSkin(kNarrativeSkin), "#112233");
  EXPECT_EQ(PassiveNarrativeService::NonPlayerNamePlateHexColorStringForPlayerSkin(kNarrativeSkin), "#445566");
  // Outside English the overrides give way to the tables.
  yolkrise::Localiser::AddCurrentlyAvailableLanguages();
  yolkrise::Localiser::SetCurrentLanguage("pt-br");
  ASSERT_EQ(yolkrise::Localiser::CurrentLanguage(), "pt-br");
  // The expected text is itself looked up in the current language, so this check holds whatever
  // the table says. The fixed name "Galinha" in the next check shows that the language really
  // changed.
  EXPECT_EQ(PassiveNarrativeService::PlayerCharacterDialogue(kNarrativeSkin),
            std::optional<std::string>(yolkrise::Localiser::Localise("narrative.chicken.1.player")));
  EXPECT_EQ(PassiveNarrativeService::PlayerCharacterNameForDialogue(kNarrativeSkin), "Galinha");
  yolkrise::Localiser::SetCurrentLanguage("en");

  // The repeated identity is queued once, the entries without skin or identity not at all.
  ASSERT_EQ(Manager().SkinDialogues().size(), 1u);
  // Taking element 0 is valid only because the ASSERT before it stops the test on an empty list.
  // The repeat of "story.a" asks for 9 levels but adds no third dialogue: the first entry with an
  // identity is the one that stays.
  EXPECT_EQ(Manager().SkinDialogues()[0].Dialogues.size(), 2u);
  EXPECT_EQ(PassiveNarrativeProgress::PassiveNarrativeProgressTotalForSkinID(kNarrativeSkin), 2);
  // Records "story.a" and so makes "story.b" current for the next two checks.
  PassiveNarrativeService::SaveCurrentDialogueAsShown(kNarrativeSkin);
  // "story.b" never sets this flag, so false is its default in the configuration. With no current
  // dialogue the answer is true, as checked further down, so false also shows that a dialogue is
  // still waiting.
  EXPECT_TRUE(PassiveNarrativeService::ShouldShowDialogueForPlayerCharacterFirst(kNarrativeSkin) == false);
  // An unset optional means that the dialogue has no text for this side, which differs from an
  // override that is set, whatever that override holds.
  EXPECT_EQ(PassiveNarrativeService::PlayerCharacterDialogue(kNarrativeSkin), std::nullopt);  // no key, no override
  // This call records "story.b" and empties the queue; the one after it finds no current dialogue
  // and must leave the list of records as it is.
  PassiveNarrativeService::SaveCurrentDialogueAsShown(kNarrativeSkin);
  PassiveNarrativeService::SaveCurrentDialogueAsShown(kNarrativeSkin);  // nothing left: nothing recorded
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"story.a", "story.b"}));
  // Records of dialogues no longer configured, and a second record of one, count for nothing.
  PassiveNarrativeProgress::SharedInstance()->ShownDialogueDataList.push_back({"story.gone", kNarrativeSkin});
  PassiveNarrativeProgress::SharedInstance()->ShownDialogueDataList.push_back({"story.a", kNarrativeSkin});
  Manager().RebuildQueues();
  // The list now holds four records, but only the two configured identities count, each once.
  // Counting records would give 4 of 2, and counting distinct identities would give 3 of 2.
  EXPECT_EQ(PassiveNarrativeProgress::PassiveNarrativeUnlockProgressForSkinID(kNarrativeSkin), 2);
  EXPECT_EQ(PassiveNarrativeProgress::NarrativeProgressStateForSkinID(kNarrativeSkin), NarrativeProgressState::Completed);

  // A skin without a story, and the facade without a manager, answer neutrally.
  for (const bool registered : {true, false}) {
    SCOPED_TRACE(registered ? "a skin without a story" : "no manager");
    // Taking the manager away has to come in the second round, since the first needs it. The
    // facade stays without one afterwards, so the checks after the loop ask the progress class
    // directly.
    if (!registered) PassiveNarrativeService::Register(nullptr);
    const char* skin = registered ? "player.owl" : kNarrativeSkin;
    EXPECT_FALSE(PassiveNarrativeService::CanShowAvailableNarrative(skin));
    EXPECT_FALSE(PassiveNarrativeService::CanSetupNPCForLevel(skin));
    // The neutral answer to this question is true, while the other yes-or-no questions here answer
    // false.
    EXPECT_TRUE(PassiveNarrativeService::ShouldShowDialogueForPlayerCharacterFirst(skin));
    EXPECT_EQ(PassiveNarrativeService::PlayerCharacterDialogue(skin), std::nullopt);
    EXPECT_EQ(PassiveNarrativeService::NonPlayerCharacterNameForDialogue(skin), "");
    EXPECT_EQ(PassiveNarrativeService::NonPlayerSkinIDForPlayerSkin(skin), "");
    PassiveNarrativeService::UpdateFinishedLevelsForSkin(skin);
  }
  // The update in the loop was also called for this skin, so a null result shows that finishing
  // levels makes no record for a skin without a story.
  EXPECT_EQ(PassiveNarrativeProgress::FinishedLevelsDataForSkinID("player.owl"), nullptr);
  EXPECT_FALSE(PassiveNarrativeProgress::HasNarrativeForSkinID("player.owl"));
  // A skin without a story reads as Completed, the same as one whose story is fully told. Code
  // that must tell the two apart has to ask HasNarrativeForSkinID as well.
  EXPECT_EQ(PassiveNarrativeProgress::NarrativeProgressStateForSkinID("player.owl"), NarrativeProgressState::Completed);
}

// Three sessions run one after the other on one data folder. Each tells one dialogue at its end,
// so what it saved is the state the next one is expected to start from.
TEST(NarrativeOverRestarts, TheSavedRecordsRebuildTheQueuesAndTheStoryIconFollowsTheTelling) {
  // Declared outside the loop so that the folder outlives each session; a new folder per run would
  // always start at 0 of 2.
  yolkrise::testing::TempDir data;
  // Set once start-up is done, as a configuration delivered before the start would be.
  const auto configure = [] {
    yolkrise::SharedAppConfig::LocalConfig()->PassiveNarrative = {NarrativeDialogue("player.duck", "duck.1", 0),
                                                                  NarrativeDialogue("player.duck", "duck.2", 0)};
  };
  struct Stage {
    NarrativeProgressState state;
    engine::Color colour;
    std::int32_t told;
  };
  // The row index is the number of dialogues told in earlier runs. The colours are written out
  // rather than read from StoryIconColors, so a changed colour is noticed here.
  const std::vector<Stage> stages = {{NarrativeProgressState::NotStarted, {0.73f, 0.73f, 0.73f, 1.0f}, 0},
                                     {NarrativeProgressState::InProgress, {0.98f, 0.97f, 0.42f, 1.0f}, 1},
                                     {NarrativeProgressState::Completed, {0.42f, 0.98f, 0.42f, 1.0f}, 2}};
  for (std::size_t run = 0; run < stages.size(); ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    yolkrise::testing::GameSession game(configure, data.Path());
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    // The queues as the start builds them from this configuration and the saved records.
    auto* manager = game.World().FindObjectOfType<yolkrise::PassiveNarrativeManagerComponent>();
    ASSERT_NE(manager, nullptr);
    manager->RebuildQueues();
    const Stage& stage = stages[run];
    EXPECT_EQ(PassiveNarrativeProgress::NarrativeProgressStateForSkinID("player.duck"), stage.state);
    EXPECT_EQ(yolkrise::StoryIconColors::StoryIconColorForState(stage.state), stage.colour);
    // The store shows the worn duck's story: its icon in the state's colour and its count.
    yolkrise::SkinProgressionService::AddUnlockedPlayerSkin("player.duck");
    // The skin is unlocked and worn before the store is opened, because the icon and the count are
    // read from the store's "Selected" part, which shows the worn skin.
    yolkrise::SaveFileAccessor::SetCurrentPlayerSkinKey("player.duck");
    yolkrise::GameModeLauncher::HandleSkinButtonPressed();
    // The session has to be stepped before the store can be examined, as nothing moves on in the
    // game between two steps.
    game.StepSeconds(0.6);
    auto* store = yolkrise::GameFlowManager::GameScene()->PlayerSkinUIController();
    ASSERT_NE(store, nullptr);
    const engine::Transform* icon = store->GetGameObject().GetTransform().Find("Selected/StoryIcon");
    const engine::Transform* text = store->GetGameObject().GetTransform().Find("Selected/StoryText");
    // Both lookups go by path in the store's hierarchy and give null if a node is renamed or
    // moved, so the test stops before using them.
    ASSERT_TRUE(icon && text);
    EXPECT_TRUE(icon->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(icon->GetGameObject().GetComponent<engine::ui::Image>()->GetColor(), stage.colour);
    EXPECT_EQ(text->GetGameObject().GetComponent<engine::ui::Text>()->GetText(), std::to_string(stage.told) + "/2");
    EXPECT_EQ(PassiveNarrativeProgress::PassiveNarrativeUnlockProgressForSkinID("player.duck"), stage.told);
    EXPECT_EQ(PassiveNarrativeProgress::PassiveNarrativeProgressTotalForSkinID("player.duck"), 2);
    ASSERT_NE(PassiveNarrativeProgress::FinishedLevelsDataForSkinID("player.duck"), nullptr);  // made at the first start
    // The dialogue told in this run is the one after those recorded in the runs before.
    const std::optional<std::string> expectedCurrent =
        run < 2 ? std::optional<std::string>(run == 0 ? "duck.1" : "duck.2") : std::nullopt;
    // In the third run both dialogues are already recorded, so the queue is empty; the skin must
    // still keep its entry in the list for at(0) to find.
    const auto& queue = manager->SkinDialogues().at(0).Dialogues;
    EXPECT_EQ(queue.empty() ? std::nullopt : std::optional<std::string>(queue.front().DialogueID), expectedCurrent);
    // Told last, so that the checks above see only what earlier runs saved. In the third run
    // nothing is left to record.
    PassiveNarrativeService::SaveCurrentDialogueAsShown("player.duck");
  }
}

}  // namespace
