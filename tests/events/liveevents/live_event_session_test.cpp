// A live event in the whole game: the start scene, the shipped event content (its label in the
// runtime asset catalogue) and the server time of the stand-in backend. Once the time arrives
// the event loads, starts and sets its missions up; event games feed them; a finished coin
// mission pays at the end of the game and the next mission, a skin, completes as its rule
// unlocks; a restart keeps the progress.
#include <gtest/gtest.h>

#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/save/save_file.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/net/web_request_system.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/localisation/localisation_package.hpp"

namespace {

using yolkrise::LiveEventMissionService;
using yolkrise::LiveEventService;
using yolkrise::testing::GameSession;
using yolkrise::testing::StandInBackend;

constexpr std::int64_t kSessionServerNow = 1798761600;  // 2027-01-01 00:00 UTC
constexpr std::int64_t kSessionDay = 86400;

// The shipped harvest event, running now: lay 50 eggs for 100 coins, then rescue the robot.
yolkrise::LiveEventConfig SessionHarvestEvent() {
  yolkrise::LiveEventConfig config;
  config.ID = 7;
  config.LoggingID = "harvest";
  config.Name = "liveevent.harvest.name";
  config.Enabled = true;
  // The window runs from one day before the backend's time to 13 days after it. A test that needs
  // another end changes the stored entry afterwards.
  config.StartDate = kSessionServerNow - kSessionDay;
  config.EndDate = kSessionServerNow + 13 * kSessionDay;
  config.AssetBundleType = 2;
  config.AssetBundle = "liveevent_harvest";
  // The order of the missions is the order of play: the second becomes the active one when the
  // first is finished. The value of the skin reward must be the ID of an existing unlock rule.
  config.Content = R"({"ThemeID": "LiveEventHarvest", "Missions": [
    {"MissionDetailConfig": {"Identifier": "1", "MissionType": 1, "MissionRequirement": 50},
     "RewardDetailConfig": {"RewardType": 1, "RewardValue": "100"}},
    {"MissionDetailConfig": {"Identifier": "2", "MissionType": 7, "MissionRequirement": 3},
     "RewardDetailConfig": {"RewardType": 2, "RewardValue": "player.robot"}}]})";
  return config;
}

// Hands the game the event as a configuration arriving after start-up.
void SessionConfigureHarvest() {
  // The list is replaced before the observers are told, so what they read already holds the event.
  yolkrise::SharedAppConfig::LocalConfig()->LiveEvents = {SessionHarvestEvent()};
  vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
}

class LiveEventSession : public ::testing::Test {
 protected:
  void SetUp() override {
    // The time is set before the backend starts, and the settings are in the folder before a test
    // builds its game there. That folder lasts for the whole test, which lets a second session
    // find the save of the first.
    m_backend.SetTime(kSessionServerNow);
    m_backend.Start();
    m_backend.WriteSettings(m_data.Path());
  }
  void TearDown() override { m_backend.Release(); }

  // Runs the game until the event is ready and started.
  void StartUntilEventRuns(GameSession& game) {
    // A failed assertion in this helper leaves only the helper; the test records the failure and
    // carries on with its own next line.
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    ASSERT_TRUE(game.StepUntilTransfersAnswer([] { return LiveEventService::IsActive(); }, 600))
        << "the event never became ready";
    // The event can be active while other requests are still running. Waiting for them here keeps
    // them out of the steps the test makes afterwards.
    game.World().GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
  }

  yolkrise::testing::TempDir m_data;
  StandInBackend m_backend;
};

TEST_F(LiveEventSession, TheEventLoadsStartsAndItsMissionsPayCoinsThenASkinAndARestartKeepsThem) {
  {
    // The block ends this session before the next one is built on the same folder, as a restart of
    // the game would.
    GameSession game(SessionConfigureHarvest, m_data.Path());
    StartUntilEventRuns(game);
    EXPECT_EQ(LiveEventService::CurrentEventID(), 7);
    EXPECT_TRUE(LiveEventService::AssetsReady());
    EXPECT_EQ(LiveEventService::GetEventLevelThemeID(), "LiveEventHarvest");
    ASSERT_NE(LiveEventService::GetEventLevelTheme(), nullptr);
    EXPECT_EQ(LiveEventService::GetEventLevelTheme()->Key, "LiveEventHarvest");
    EXPECT_TRUE(game.log.Contains("-=-=-=-=->>> ADDED player.robot to Live EVent Skin Unlock Rules!"));
    // The event's texts read the same in every language.
    for (const char* language : {"en", "pt-br"}) {
      // The loop leaves "pt-br" as the current language for the rest of this session; nothing
      // after it depends on a text.
      yolkrise::LocalisationPackage::SetCurrentLanguage(language);
      EXPECT_EQ(yolkrise::LocalisationPackage::Text("liveevent.harvest.name", {}), "Harvest Festival") << language;
    }

    const auto first = LiveEventMissionService::CurrentActiveMission();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Identifier, "1");
    EXPECT_EQ(first->RequiredProgress, 50);
    EXPECT_EQ(LiveEventMissionService::GetAllMissions().size(), 2u);

    // An event game: 49 eggs, then the 50th; the mission completes only when the game ends.
    const std::int32_t coinsBefore = yolkrise::CoinUtility::CurrentCoinCount();
    LiveEventMissionService::OnLiveEventGameStarted();
    // Fifty calls meet the requirement of 50 exactly. Progress is counted at once, but completing
    // and paying wait for the report that the game has finished.
    for (int egg = 0; egg < 50; ++egg) LiveEventMissionService::OnPlayerLayEgg();
    EXPECT_EQ(LiveEventMissionService::CurrentActiveMission()->CurrentProgress, 50);
    EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coinsBefore) << "paid at the end of the game";
    LiveEventMissionService::OnPlayerFinishedEventGame();
    EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coinsBefore + 100);
    // No egg has been laid since the payment. The first mission is already finished and the second
    // has no progress, so the repeated report finds nothing to pay.
    LiveEventMissionService::OnPlayerFinishedEventGame();
    EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coinsBefore + 100) << "a mission pays once";

    // The next game plays for the robot: its rule counts event progress now.
    LiveEventMissionService::OnLiveEventGameStarted();
    const auto second = LiveEventMissionService::CurrentActiveMission();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Identifier, "2");
    const auto robot = yolkrise::SkinUnlockRuleService::FindRuleWithID("player.robot");
    ASSERT_NE(robot, nullptr);
    // The rule is switched over to event progress while its mission is the active one.
    EXPECT_TRUE(robot->EventMissionActive);
    int keysMet = 0;
    // Writes to the local counter by reference and is removed right after the one call it watches,
    // so a later event cannot reach it.
    const vantrel::observing::Observer<yolkrise::BuddyRescueKeyRequirementMetEvent> keys{
        [&](const yolkrise::BuddyRescueKeyRequirementMetEvent&) { ++keysMet; }};
    yolkrise::BuddyRescueKeyRequirementMetEvent::AddObserver(keys);
    // Unlocks the skin directly, without collecting three keys. Unlike the coin mission, this one
    // is complete as soon as the rule unlocks: all rewards count as unlocked with no further
    // report of a finished game.
    robot->UnlockPlayerSkin(false, false, true);
    yolkrise::BuddyRescueKeyRequirementMetEvent::RemoveObserver(keys);
    EXPECT_EQ(keysMet, 1) << "a key mission's skin ends the challenge's level";
    EXPECT_TRUE(LiveEventService::UnlockedAllRewards());
    game.StepSeconds(0.5);
  }
  // The next start finds both missions finished in the save.
  GameSession again(SessionConfigureHarvest, m_data.Path());
  StartUntilEventRuns(again);
  const yolkrise::SaveFile* save = yolkrise::PersistenceService::GetCurrentSaveFile();
  ASSERT_NE(save, nullptr);
  ASSERT_EQ(save->LiveEventProgressData.size(), 1u);
  const yolkrise::LiveEventProgressData& entry = save->LiveEventProgressData.front();
  // The save keys an event by its ID written as text, so 7 in the configuration is "7" here.
  EXPECT_EQ(entry.LiveEventIdentifier, "7");
  EXPECT_EQ(entry.FinishedMissionIdentifiers, (std::vector<std::string>{"1", "2"}));
  ASSERT_EQ(entry.MissionProgressData.size(), 2u);
  // A finished mission keeps its entry and its full progress; finishing it only adds its
  // identifier to the other list.
  EXPECT_EQ(entry.MissionProgressData[0].sCurrentProgress, 50);
  EXPECT_FALSE(entry.SaveDataVersionString.empty());
}

// The harvest event with other missions.
void SessionConfigureHarvestMissions(const std::string& missions) {
  // Starts from the shipped event, so the ID, dates and assets stay the same and only the missions
  // differ. The text is put between the brackets as it is: several missions need commas between
  // them.
  yolkrise::LiveEventConfig config = SessionHarvestEvent();
  config.Content = R"({"ThemeID": "LiveEventHarvest", "Missions": [)" + missions + "]}";
  yolkrise::SharedAppConfig::LocalConfig()->LiveEvents = {config};
  vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
}

// The texts are inserted without escaping, so an identifier or a reward must not contain quotes or
// backslashes. Numbers go in bare and texts in quotes, because a mission with the wrong kind of
// value would be rejected when read.
std::string SessionMission(const std::string& id, int type, int requirement, int rewardType, const std::string& reward) {
  return R"({"MissionDetailConfig": {"Identifier": ")" + id + R"(", "MissionType": )" + std::to_string(type) +
         R"(, "MissionRequirement": )" + std::to_string(requirement) + R"(}, "RewardDetailConfig": {"RewardType": )" +
         std::to_string(rewardType) + R"(, "RewardValue": ")" + reward + R"("}})";
}

// Needs a loaded save with at least one event in it, so call it only once the event runs. It
// returns a reference into the save, which shows later progress without being fetched again.
const yolkrise::LiveEventProgressData& SessionEntry() {
  return yolkrise::PersistenceService::GetCurrentSaveFile()->LiveEventProgressData.front();
}

TEST_F(LiveEventSession, ABestRunIsKeptABadCoinRewardPaysNothingAndAnUnknownMissionNeverProgresses) {
  GameSession game([] {
    SessionConfigureHarvestMissions(SessionMission("1", 6, 1000, 1, "lots") + "," + SessionMission("2", 99, 1, 1, "5"));
  }, m_data.Path());
  StartUntilEventRuns(game);
  EXPECT_TRUE(game.log.Contains("mission \"2\" has the unknown type 99 and never progresses"));
  const std::int32_t coins = yolkrise::CoinUtility::CurrentCoinCount();
  LiveEventMissionService::OnLiveEventGameStarted();
  // 1200 passes the requirement of 1000. The weaker run of 800 after it does not lower the value,
  // so the mission can still be finished at the end of the game.
  LiveEventMissionService::OnPlayerScoredInSingleRun(1200);
  LiveEventMissionService::OnPlayerScoredInSingleRun(800);
  EXPECT_EQ(LiveEventMissionService::CurrentActiveMission()->CurrentProgress, 1200) << "the best run is kept";
  LiveEventMissionService::OnPlayerFinishedEventGame();
  // Finishing does not depend on the payment: a reward that grants nothing still closes its
  // mission, and the next one gets its turn.
  EXPECT_EQ(SessionEntry().FinishedMissionIdentifiers, (std::vector<std::string>{"1"}));
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins) << "\"lots\" is no number of coins";
  EXPECT_TRUE(game.log.Contains("A live-event coin reward of \"lots\" grants nothing"));

  LiveEventMissionService::OnLiveEventGameStarted();
  ASSERT_EQ(LiveEventMissionService::CurrentActiveMission()->Identifier, "2");
  // One report of each kind. The requirement is only 1, so if a single one of them counted for the
  // unknown type, the progress below would not be 0 and the mission would finish.
  LiveEventMissionService::OnPlayerLayEgg();
  LiveEventMissionService::OnPlayerPerfectLanding();
  LiveEventMissionService::OnPlayerDestroyedBlock();
  LiveEventMissionService::OnPlayerCollectedLiveEventBuddyRescueKey();
  LiveEventMissionService::OnPlayerScored(50);
  LiveEventMissionService::OnPlayerFinishedEventGame();
  EXPECT_EQ(LiveEventMissionService::CurrentActiveMission()->CurrentProgress, 0);
  EXPECT_EQ(SessionEntry().FinishedMissionIdentifiers.size(), 1u);
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins);
}

TEST_F(LiveEventSession, ASkinMissionWithoutItsRuleStaysInactiveAndANewMissionGetsItsSavedEntry) {
  // The missing rule's line is verbose: shown here as a debug build shows it.
  GameSession game([] {
    vantrel::runtime::LogUtility::SetLogEnabled(true);
    SessionConfigureHarvestMissions(SessionMission("1", 7, 3, 2, "player.nosuchrule"));
  }, m_data.Path());
  StartUntilEventRuns(game);
  // The event itself runs, but its only mission rewards a skin whose rule does not exist, so no
  // mission is active.
  EXPECT_FALSE(LiveEventMissionService::CurrentActiveMission()) << "nothing to play for";
  EXPECT_TRUE(game.log.Contains("-=-=-=-=>>> EVENT SKIN NOT FOUND: Rule not found: player.nosuchrule"));
  EXPECT_TRUE(game.log.Contains("Error getting skin unlock rules for yolkrise live event: player.nosuchrule - Rule not found: player.nosuchrule"));
  LiveEventMissionService::OnPlayerCollectedLiveEventBuddyRescueKey();
  // The inactive mission still has its entry in the save. A key collected meanwhile does not count
  // towards it, although its type is the one that counts keys.
  EXPECT_EQ(SessionEntry().MissionProgressData.front().sCurrentProgress, 0);

  // The configuration gains a mission: the saved entry gains its progress, and is saved.
  SessionConfigureHarvestMissions(SessionMission("1", 7, 3, 2, "player.nosuchrule") + "," + SessionMission("2", 5, 20, 1, "40"));
  LiveEventMissionService::RefreshLiveEventMissions();
  EXPECT_TRUE(game.log.Contains("-=-=-=-=-=->>> REFRESHED LIVE EVENT MISSIONS"));
  // The entry grows from one mission to two. The new one is added behind the existing one with the
  // requirement from the configuration, and the event does not have to start again for it.
  ASSERT_EQ(SessionEntry().MissionProgressData.size(), 2u);
  EXPECT_EQ(SessionEntry().MissionProgressData[1].sIdentifier, "2");
  EXPECT_EQ(SessionEntry().MissionProgressData[1].sRequiredProgress, 20);
  EXPECT_EQ(LiveEventMissionService::GetAllMissions().size(), 2u);
}

TEST_F(LiveEventSession, ACoinMissionWaitsOutARevivedGameAndTheEventEndsByItselfAtItsEnd) {
  GameSession game([] {
    SessionConfigureHarvestMissions(SessionMission("1", 1, 2, 1, "30") + "," + SessionMission("2", 7, 3, 2, "player.robot"));
    // The first call stores the event with its normal end; the stored copy is then shortened to 20
    // seconds and announced again. Changing the value without the second notice would leave
    // observers with what they read at the first.
    yolkrise::SharedAppConfig::LocalConfig()->LiveEvents.front().EndDate = kSessionServerNow + 20;
    vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
  }, m_data.Path());
  StartUntilEventRuns(game);
  EXPECT_TRUE(LiveEventService::NeedsAdsForChallenge());
  // Written straight into the save, with no purchase made, so the next question about adverts sees
  // the product at once.
  yolkrise::PersistenceService::GetCurrentSaveFile()->BoughtIAP.Products.push_back({"remove_ads", true});
  EXPECT_FALSE(LiveEventService::NeedsAdsForChallenge()) << "adverts removed";

  // A revived game reports no finished game: the reward waits for the next one.
  const std::int32_t coins = yolkrise::CoinUtility::CurrentCoinCount();
  // Two eggs meet the requirement of 2, but nothing is paid until a finish is reported. The second
  // game lays none, so its payment of 30 shows that the progress was carried over from the first.
  LiveEventMissionService::OnLiveEventGameStarted();
  LiveEventMissionService::OnPlayerLayEgg();
  LiveEventMissionService::OnPlayerLayEgg();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins);
  LiveEventMissionService::OnLiveEventGameStarted();
  LiveEventMissionService::OnPlayerFinishedEventGame();
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins + 30);

  // Set by hand so that there is something to clear; a flag that was never true would prove
  // nothing at the end.
  LiveEventService::SetDidDisplayEventChallengePopup(true);
  // The end lies 20 seconds after the backend's starting time, so 25 seconds pass it whatever time
  // the start-up took.
  game.StepSeconds(25.0);
  EXPECT_EQ(LiveEventService::CurrentEventID(), std::nullopt) << "ended at its end";
  EXPECT_FALSE(LiveEventService::IsActive());
  EXPECT_FALSE(LiveEventService::DidDisplayEventChallengePopup()) << "cleared as the event ended";
}

TEST_F(LiveEventSession, EggsLaidInAnEventGameStartedFromTheTitleCompleteTheMissionAtTheGameOver) {
  GameSession game([] { SessionConfigureHarvestMissions(SessionMission("1", 1, 3, 1, "100")); }, m_data.Path());
  StartUntilEventRuns(game);
  const std::int32_t coins = yolkrise::CoinUtility::CurrentCoinCount();
  // Goes through the launcher, a real level and the controls, where the other tests report the
  // player's actions to the mission service themselves.
  yolkrise::GameModeLauncher::HandleEventChallengeStart(true);
  ASSERT_TRUE(game.StepUntilScene("EndlessScene", 10.0));
  // The start button and the touch come only after the level accepts input; in a scene that has
  // just loaded it may still be switched off.
  ASSERT_TRUE(game.StepUntil([] { return yolkrise::InputUtility::IsInputEnabled(); }, 2.0));
  EXPECT_EQ(yolkrise::CurrentGameType(), yolkrise::GameType::LiveEventChallenge);
  yolkrise::GameFlowManager::HandleStartButtonPressed(false);
  game.Step(10);
  // Held down, the control lays an egg at each interval.
  game.Input().BeginTouch(0, {640.0f, 360.0f});
  game.StepSeconds(1.5);
  // The touch ends before the check, and two more frames let the release take effect, so no
  // further egg is laid while the progress is read.
  game.Input().EndTouch(0);
  game.Step(2);
  const auto mission = LiveEventMissionService::CurrentActiveMission();
  ASSERT_TRUE(mission);
  // At least 3 and not an exact number: how many eggs fit into 1.5 seconds depends on the laying
  // interval, and the mission needs only three.
  EXPECT_GE(mission->CurrentProgress, 3) << "eggs laid in the event game count";
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins) << "paid at the end of the game";
  // The bird dies without a revive: the game is over.
  yolkrise::GameFlowManager::HandlePlayerDeath();
  // The end of the game is not immediate. The steps give the death time to become a game over,
  // which reports the finished game and so pays the reward.
  game.StepSeconds(2.0);
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), coins + 100);
  EXPECT_EQ(SessionEntry().FinishedMissionIdentifiers, (std::vector<std::string>{"1"}));
}

}  // namespace
