// The buddy-rescue challenge in the running game: whether a level piece's key is there, the
// keys counted in daily-challenge games towards the caged buddy, the rescue that lends it and
// sets the next one, and an older save's progress rebuilt from the buddies already owned.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/time_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/buddy_rescue_daily_challenge_progression_data.hpp"
#include "core/save/skin_progression_data.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/skinnable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "events/challenges/daily_challenge_buddy_rescue_manager_component.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/level_pieces/buddy_rescue_key_controller.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::BuddyRescueDailyChallengeProgressionData;
using yolkrise::BuddyRescueKeyCollectedMessage;
using yolkrise::BuddyRescueKeyController;
using yolkrise::GameType;

// A daily-challenge rule of the buddy's skin, owned or not, added to the game's rule database.
std::shared_ptr<yolkrise::SkinUnlockRule> RescueRule(const std::string& ruleId, bool owned) {
  auto rule = std::make_shared<yolkrise::SkinUnlockRule>();
  rule->SetRuleID(ruleId);
  rule->RuleType = yolkrise::SkinUnlockRuleType::BeatDailyChallenge;
  rule->RequiredProgress = 1;
  // With one unit of progress required, a value of 1 makes the rule complete, so the buddy counts
  // as owned, and 0 leaves it still to be won.
  rule->SetProgressValue(owned ? 1 : 0);
  auto skin = std::make_shared<vantrel::runtime::SkinnableObject>();
  // The skin key and the rule ID are the same string, so a test can put that one string in the
  // record and look it up again as a rule, a preview or a popup entry.
  skin->SetSkinKey(ruleId);
  rule->SetRewards({skin});
  yolkrise::SkinUnlockRuleService::AddRule(rule);
  // Regenerated after the add, so a test that calls this helper several times has its new rule
  // grouped before the next step reads the database.
  yolkrise::SkinUnlockRuleService::GenerateSubBuckets();
  return rule;
}

// The live event's current mission as the test sets it.
struct RescueMissions : yolkrise::ILiveEventMissions {
  // Empty means that the event has no current mission, which is a case of its own in the table
  // below.
  std::optional<yolkrise::LiveEventMission> mission;
  void OnPlayerLayEgg() override {}
  void OnPlayerPerfectLanding() override {}
  std::optional<yolkrise::LiveEventMission> CurrentActiveMission() const override { return mission; }
};

// Counts the requirement-met events it hears. The observer is bound to its address, so an instance
// must outlive its registration.
struct RescueMetCount {
  int count = 0;
  void Heard(const yolkrise::BuddyRescueKeyRequirementMetEvent&) { ++count; }
};

// Gives a test its own running game, already stepped to the start scene, where the manager that
// listens for collected keys lives. Tests then set the game type and the record directly instead
// of playing a run.
class BuddyRescue : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0)); }
  // Returns the live save record by reference, so assigning to Record() overwrites the progress
  // the game itself reads.
  static BuddyRescueDailyChallengeProgressionData& Record() { return *yolkrise::SaveFileAccessor::BuddyRescueProgressionData(); }
  yolkrise::DailyChallengeBuddyRescueManagerComponent& Manager() {
    auto* manager = game.World().FindObjectOfType<yolkrise::DailyChallengeBuddyRescueManagerComponent>();
    // Throws because gtest's ASSERT macros need a function returning void; gtest reports the
    // exception as a failure of the running test.
    if (!manager) throw std::runtime_error("no buddy-rescue manager in the start scene");
    return *manager;
  }
  yolkrise::testing::GameSession game;
};

// Probabilities of 0 and 100 take chance out of the draw, so what remains under test is the game
// type and, for a live event, the current mission.
TEST_F(BuddyRescue, AKeyIsThereByTheDrawAndOnlyInGamesThatCountKeys) {
  struct Case {
    const char* name;
    int probability;
    GameType type;
    // No value stands for an event without a current mission, which differs from having a mission
    // of another type.
    std::optional<std::int32_t> missionType;
    bool present;
  };
  const std::vector<Case> cases = {
      {"normal, 100%", 100, GameType::Normal, std::nullopt, false},
      {"mini-game, 100%", 100, GameType::MiniGame, std::nullopt, false},
      {"daily, 100%", 100, GameType::DailyChallenge, std::nullopt, true},
      {"daily, 0%", 0, GameType::DailyChallenge, std::nullopt, false},
      {"event with the key mission, 100%", 100, GameType::LiveEventChallenge, yolkrise::LiveEventMission::CollectBuddyRescueKey, true},
      {"event with the key mission, 0%", 0, GameType::LiveEventChallenge, yolkrise::LiveEventMission::CollectBuddyRescueKey, false},
      {"event with another mission, 100%", 100, GameType::LiveEventChallenge, 1, false},
      {"event without a mission, 100%", 100, GameType::LiveEventChallenge, std::nullopt, false},
  };
  RescueMissions missions;
  // The service is given the address of a local, so it is unregistered after the loop. The loop
  // uses EXPECT, which does not return early, so a failing case still reaches that line.
  yolkrise::LiveEventMissionService::Register(&missions);
  engine::Random::InitState(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    yolkrise::SharedAppConfig::LocalConfig()->GameConfig.BuddyRescueKeyProbabilityInPercent = c.probability;
    yolkrise::GameStateUtility::Type = c.type;
    // Cleared first, or a case without a mission would inherit the one set by the case before it.
    missions.mission.reset();
    if (c.missionType) missions.mission = yolkrise::LiveEventMission{*c.missionType, 3, 0, "", "m", 0, ""};
    // Drawn on every call: over many draws the answer never changes for these settings.
    int present = 0;
    // The method answers the opposite question, so false adds one to the count. A single stray
    // draw would show as 199 or 1 instead of 200 or 0.
    for (int draw = 0; draw < 200; ++draw) present += BuddyRescueKeyController::ShouldDisableKey() ? 0 : 1;
    EXPECT_EQ(present, c.present ? 200 : 0);
  }
  yolkrise::LiveEventMissionService::Register(nullptr);
}

// Walks the record through one whole rescue: a key in the wrong game type, 49 keys that fall one
// short, then the key that meets the requirement and moves the target on.
TEST_F(BuddyRescue, KeysOfADailyChallengeCountTowardsTheBuddyAndTheFiftiethRescuesIt) {
  RescueRule("player.rescue1", false);
  // The second unowned rule gives the rescue a next buddy to move on to; the test expects it as
  // the new target after the fiftieth key.
  RescueRule("player.rescue2", false);
  Record() = BuddyRescueDailyChallengeProgressionData{};
  Record().CurrentDailyChallengeSkin = "player.rescue1";
  RescueMetCount heard;
  // Kept in a variable because the same observer value is needed again to remove it at the end.
  const auto counted = vantrel::observing::Observer<yolkrise::BuddyRescueKeyRequirementMetEvent>::Bind<&RescueMetCount::Heard>(&heard);
  yolkrise::BuddyRescueKeyRequirementMetEvent::AddObserver(counted);
  // A reference, so it follows the counter as events arrive; a copy would stay at 0.
  const int& met = heard.count;

  // Outside the daily challenge a key changes nothing of the record.
  yolkrise::GameStateUtility::Type = GameType::LiveEventChallenge;
  BuddyRescueKeyCollectedMessage::NotifyObservers(1.0f, 2.0f);
  EXPECT_EQ(Record().TotalKeysCollected, 0);

  yolkrise::GameStateUtility::Type = GameType::DailyChallenge;
  for (int key = 1; key <= 49; ++key) BuddyRescueKeyCollectedMessage::NotifyObservers(1.0f, 2.0f);
  EXPECT_EQ(Record().TotalKeysCollected, 49);
  EXPECT_EQ(Record().CurrentKeyRequirement, 50);
  EXPECT_EQ(met, 0);
  // Marked for the next write, so that a game killed now keeps its keys.
  const auto& changed = yolkrise::SaveFileAccessor::ChangedPropertyKeys();
  EXPECT_NE(std::find(changed.begin(), changed.end(), "BuddyRescueProgressionData"), changed.end());

  // Read before the key is collected, to give the loan's expiry a lower bound. If the clock reads
  // 1000 here and 1001 at the later check, an expiry from 87400 to 87401 passes, so a second
  // ticking over in between does no harm.
  const std::int64_t before = yolkrise::TimeUtility::DeviceTimeNowTicksInSecond();
  BuddyRescueKeyCollectedMessage::NotifyObservers(1.0f, 2.0f);
  EXPECT_EQ(met, 1);
  EXPECT_EQ(Record().TotalKeysCollected, 50);
  EXPECT_EQ(Record().CurrentDailyChallengeSkin, "player.rescue2");
  EXPECT_EQ(Record().CurrentKeyIncrement, 60);
  // Collected keys are not spent: the total stays at 50 and the requirement is a running total, 50
  // + 60 = 110, so the next buddy takes 60 more keys.
  EXPECT_EQ(Record().CurrentKeyRequirement, 110);
  const auto* preview = yolkrise::SaveFileAccessor::SkinProgressionData()->FindDailyPreview("player.rescue1");
  ASSERT_NE(preview, nullptr);
  EXPECT_GE(preview->ExpireDate, before + 86400);
  EXPECT_LE(preview->ExpireDate, yolkrise::TimeUtility::DeviceTimeNowTicksInSecond() + 86400);
  EXPECT_TRUE(yolkrise::SkinProgressionService::IsRuleIDInPreview("player.rescue1"));
  const auto queued = yolkrise::CurrentUnlockedSkinsFacade::SkinIDsForPopupDisplay();
  ASSERT_TRUE(queued.has_value());
  EXPECT_NE(std::find(queued->begin(), queued->end(), "player.rescue1"), queued->end());
  // The observer points at a local of this test, so it has to go before that local does.
  yolkrise::BuddyRescueKeyRequirementMetEvent::RemoveObserver(counted);
}

// The number of buddies owned sets the key counts, while the gap in the list sets the target. Two
// owned are worth 50 + 60 = 110 keys, and the next step of 70 puts the requirement at 110 + 70 =
// 180.
TEST_F(BuddyRescue, AnOlderSaveWithTheFirstAndThirdBuddyOwnedTargetsTheSecond) {
  RescueRule("player.old1", true);
  RescueRule("player.old2", false);
  RescueRule("player.old3", true);
  Record() = BuddyRescueDailyChallengeProgressionData{};
  EXPECT_EQ(Manager().RebuildProgressFromUnlockedSkins(), "player.old2");
  EXPECT_EQ(Record().TotalKeysCollected, 110);
  EXPECT_EQ(Record().CurrentKeyRequirement, 180);
  EXPECT_EQ(Record().CurrentKeyIncrement, 70);
}

// Covers both ends of the range: settings too low to use, then counters already at the largest
// signed 32-bit value.
TEST_F(BuddyRescue, UnusableKeySettingsAreReadAsTheDefaultsAndLogged) {
  auto& config = yolkrise::SharedAppConfig::LocalConfig()->GameConfig;
  config.DailyChallengeInitialKeyRequirement = 0;
  config.DailyChallengeKeyRequirementIncreasePerUnlock = -5;
  EXPECT_EQ(yolkrise::DailyChallengeBuddyRescueManagerComponent::InitialKeyRequirement(), 50);
  EXPECT_EQ(yolkrise::DailyChallengeBuddyRescueManagerComponent::KeyRequirementIncreasePerUnlock(), 0);
  // The message is logged when the setting is read, so this check has to follow the
  // InitialKeyRequirement call above.
  EXPECT_TRUE(game.log.Contains("DailyChallengeInitialKeyRequirement 0 is below 1"));
  // A requirement at the top of its range stays there instead of wrapping.
  config.DailyChallengeKeyRequirementIncreasePerUnlock = 10;
  Record().CurrentDailyChallengeSkin = "player.none";
  // One below the maximum, so the first key lands exactly on the requirement, and adding a further
  // increment would overflow. The second key then tries to push the total itself past the maximum.
  Record().TotalKeysCollected = 2147483646;
  Record().CurrentKeyRequirement = 2147483647;
  Record().CurrentKeyIncrement = 2147483647;
  yolkrise::GameStateUtility::Type = GameType::DailyChallenge;
  BuddyRescueKeyCollectedMessage::NotifyObservers(0.0f, 0.0f);
  EXPECT_EQ(Record().CurrentKeyIncrement, 2147483647);
  EXPECT_EQ(Record().CurrentKeyRequirement, 2147483647);
  BuddyRescueKeyCollectedMessage::NotifyObservers(0.0f, 0.0f);
  EXPECT_EQ(Record().TotalKeysCollected, 2147483647);
}

}  // namespace

namespace {

// A challenge left after twelve keys (the game sent to the background, then killed): the next
// start has them, and the next challenge's game over shows "12/50".
TEST(BuddyRescueOverRestarts, KeysCollectedBeforeTheGameIsKilledAreThereAtTheNextStart) {
  // Declared before both sessions so that the folder outlives them; the shared path is what
  // carries the save from the first to the second.
  yolkrise::testing::TempDir data;
  {
    // The inner block ends this session before the next one opens the same folder, so the second
    // has to read its keys from what was stored.
    yolkrise::testing::GameSession game({}, data.Path());
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    yolkrise::GameStateUtility::Type = GameType::DailyChallenge;
    for (int key = 0; key < 12; ++key) BuddyRescueKeyCollectedMessage::NotifyObservers(0.0f, 0.0f);
    // The test never asks for a save by name: the pause and the step after it stand for the game
    // going to the background.
    game.World().SendApplicationPause(true);
    game.Step();
  }
  yolkrise::testing::GameSession game({}, data.Path());
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  EXPECT_EQ(yolkrise::SaveFileAccessor::NumberOfKeysCollected(), 12);
  EXPECT_EQ(yolkrise::SaveFileAccessor::NumberOfKeysRequired(), 50);
  // The next challenge run: the bird dies at once, and the game over's cage counts the keys.
  yolkrise::SharedAppConfig::LocalConfig()->GameConfig.BuddyRescueKeyProbabilityInPercent = 0;
  // Set before the scene is loaded, so that the scene starts up as a daily challenge. The key
  // probability of 0 above keeps the run from adding to the twelve keys.
  yolkrise::GameFlowManager::SetGameType(GameType::DailyChallenge);
  engine::SceneManager::Find()->LoadScene("EndlessScene");
  ASSERT_TRUE(game.StepUntilScene("EndlessScene", 2.0));
  ASSERT_TRUE(game.StepUntil([] { return yolkrise::InputUtility::IsInputEnabled(); }, 1.0));
  yolkrise::GameFlowManager::HandleStartButtonPressed(false);
  game.Step(2);
  yolkrise::GameFlowManager::Player()->HandlePlayerDeath();
  // Filled in by the wait below, which succeeds once the screen exists and is active, so it is not
  // null afterwards.
  const yolkrise::BaseUIController* over = nullptr;
  ASSERT_TRUE(game.StepUntil([&] {
    over = yolkrise::GameFlowManager::GameScene()->GameOverUIController();
    return over && over->GetGameObject().ActiveInHierarchy();
  }, 3.0));
  const engine::Transform* count = over->GetTransform().Find("Panel/Scores/KeysCount");
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(count->GetGameObject().ActiveInHierarchy());
  // The text joins the two numbers checked after the restart, 12 collected and 50 required, which
  // shows that the screen reads the restored record.
  EXPECT_EQ(count->GetGameObject().GetComponent<engine::ui::Text>()->GetText(), "12/50");
}

}  // namespace
