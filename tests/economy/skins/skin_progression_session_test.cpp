// The skin model in the running game: the start scene's skin components, a fresh data folder,
// frames stepped on the virtual clock. A restart copies the data folder into the next game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/shared_app_config.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/skins/skin_unlock_rule_type.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/time/wall_clock.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/observing/observer_hub.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/skin_progression_data.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/flow/player_skin_flow.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/kept_data.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using yolkrise::CurrentUnlockedSkinsFacade;
using yolkrise::SkinProgressionService;
using yolkrise::SkinUnlockProgressTracker;
using yolkrise::SkinUnlockRuleService;
using yolkrise::SkinUnlockRuleType;
using yolkrise::testing::GameSession;

// Compares whole keys, so "player.duck" does not match a longer key that contains it. An empty
// list gives false.
bool Holds(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// An absent list and an empty one both come back as an empty vector, here and in MarkedNew, so
// callers can search the result without checking the optional.
std::vector<std::string> Queue() { return CurrentUnlockedSkinsFacade::SkinIDsForPopupDisplay().value_or(std::vector<std::string>{}); }
std::vector<std::string> MarkedNew() {
  return CurrentUnlockedSkinsFacade::CurrentUnlockedSkinIDs().value_or(std::vector<std::string>{});
}

// Hears the unlock reports in place of the game's own logger, from `Listen` on (the logger
// registers itself at start-up).
struct SkinUnlockLog : yolkrise::IGameEventLog {
  // Registers a bare pointer to this object, so it has to stay alive for as long as it is
  // registered. The destructor ends that by registering null.
  void Listen() { yolkrise::LogManager::Register(this); }
  ~SkinUnlockLog() override { yolkrise::LogManager::Register(nullptr); }
  void HandleGameStart() override {}
  // Joins key and source so that one string comparison checks both, for example
  // "player.duck:LayEggs".
  void HandleSkinUnlock(const std::string& key, const std::string& source) override { unlocks.push_back(key + ":" + source); }
  std::vector<std::string> unlocks;
};

TEST(SkinProgressionSession, LaidEggsUnlockTheLayEggsSkinWhichIsOwnedNewAndQueued) {
  // Declared before the session, so C++ destroys it after the session: a report raised while the
  // game shuts down still finds a living object.
  SkinUnlockLog analytics;
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // Called once the scene has loaded, so the recorded list holds what play unlocks and nothing
  // reported during loading.
  analytics.Listen();
  const auto rule = SkinUnlockRuleService::FindRuleWithID("player.duck");
  ASSERT_NE(rule, nullptr);
  ASSERT_EQ(rule->RuleType, SkinUnlockRuleType::LayEggs);
  // The count comes from the rule itself. With a requirement of 3, three eggs bring it exactly to
  // completion.
  for (int i = 0; i < rule->RequiredProgress; ++i) SkinUnlockProgressTracker::LayEgg();
  EXPECT_TRUE(rule->IsUnlocked());
  EXPECT_TRUE(Holds(*SkinProgressionService::GetUnlockedPlayerSkins(), "player.duck"));
  EXPECT_TRUE(Holds(MarkedNew(), "player.duck"));
  EXPECT_TRUE(Holds(Queue(), "player.duck"));
  // The stored form puts a comma before each key, the first one included. Comparing the whole
  // string also shows that no other skin was marked new.
  EXPECT_EQ(vantrel::SettingsStoreUtility::GetString("CurrentUnlockedSkinIDs", ""), ",player.duck");
  // Equality of the whole vector checks that the unlock was reported once, with the rule's type as
  // its source, although more than one list changed.
  EXPECT_EQ(analytics.unlocks, std::vector<std::string>{"player.duck:LayEggs"});
  // Wearing it drops it from both lists.
  SkinProgressionService::SetCurrentPlayerSkin("player.duck");
  EXPECT_FALSE(Holds(Queue(), "player.duck"));
  EXPECT_FALSE(Holds(MarkedNew(), "player.duck"));
  // Stronger than the check on the duck alone: nothing else was queued along the way.
  EXPECT_TRUE(CurrentUnlockedSkinsFacade::IsQueueEmpty());
}

TEST(SkinProgressionSession, PerfectLandingsAndDestroyedBlocksAdvanceTheirRulesButNotInAMiniGame) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  const auto landing = SkinUnlockRuleService::FindRuleWithID("player.penguin");
  const auto blocks = SkinUnlockRuleService::FindRuleWithID("player.robin");
  // Both pointers are dereferenced below, so a missing rule ends the test here.
  ASSERT_TRUE(landing && blocks);
  SkinUnlockProgressTracker::PerfectLanding();
  SkinUnlockProgressTracker::DestroyBlock();
  EXPECT_EQ(landing->Progress(), 1);
  EXPECT_EQ(blocks->Progress(), 1);
  // The record in the save must carry the same count as the rule object, since the save is what a
  // restart reads.
  EXPECT_EQ(yolkrise::SaveFileAccessor::SkinProgressionData()->FindStatus("player.penguin")->Progress, 1);

  SkinProgressionService::EnableProgression(false);  // as the mini-game scene does
  // Asks the service directly, past the tracker. If the switch were ignored, the landing rule
  // would go from 1 to 4.
  SkinProgressionService::AddProgressAll(SkinUnlockRuleType::GetPerfectLanding, 3, true);
  // The second route, through the tracker, must be held back by the same switch.
  SkinUnlockProgressTracker::DestroyBlock();
  EXPECT_EQ(landing->Progress(), 1);
  EXPECT_EQ(blocks->Progress(), 1);
}

TEST(SkinProgressionSession, AnUnknownRuleIdIsLoggedAndGrantsNothing) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // Copies the list, so the later comparison is against the state before the two calls and not
  // against the live list.
  const auto owned = *SkinProgressionService::GetUnlockedPlayerSkins();
  SkinProgressionService::AddProgress("player.removed", 5, true);
  SkinProgressionService::AddUnlockedPlayerSkin("player.removed");
  EXPECT_EQ(*SkinProgressionService::GetUnlockedPlayerSkins(), owned);
  // One entry from AddProgress and one from AddUnlockedPlayerSkin: each looks the rule up for
  // itself and logs the miss.
  EXPECT_EQ(game.log.Count("Rule not found: player.removed"), 2);
}

TEST(SkinProgressionSession, ACoinPurchaseIsOwnedAndNewButNotQueuedAndIsLoggedAsAPurchase) {
  SkinUnlockLog analytics;
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  analytics.Listen();
  const auto rule = SkinUnlockRuleService::FindRuleWithID("player.crow");
  ASSERT_NE(rule, nullptr);
  // Ten coins above the price, whatever the configuration sets it to. The 10 left over afterwards
  // show that exactly the price was taken.
  yolkrise::CoinUtility::SetCoins(rule->PlayerSkinStoreCost() + 10);
  ASSERT_TRUE(yolkrise::PlayerSkinFlow::TryPurchaseSkinWithCoins(*rule));
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), 10);
  EXPECT_TRUE(Holds(*SkinProgressionService::GetUnlockedPlayerSkins(), "player.crow"));
  EXPECT_TRUE(Holds(MarkedNew(), "player.crow"));
  // A bought skin differs from an earned one here: it is marked new, but no popup will announce
  // it.
  EXPECT_FALSE(Holds(Queue(), "player.crow"));
  // The source is "Purchase" and not the name of the rule's type, which an unlock through progress
  // reports.
  EXPECT_EQ(analytics.unlocks, std::vector<std::string>{"player.crow:Purchase"});
}

TEST(SkinProgressionSession, AnOwnedSkinComesBackSilentlyAfterARestart) {
  // Lives outside the inner block because it carries the data folder from the first game to the
  // second.
  yolkrise::testing::KeptData data;
  {
    GameSession game;
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    SkinProgressionService::AddUnlockedPlayerSkin("player.flamingo");
    // The popup queue is stored too. Left filled, it would return with the data folder, and the
    // empty queue expected below would fail without any new unlock.
    CurrentUnlockedSkinsFacade::ClearSkinIDsForPopupDisplayList();
    data.Keep(game);
  }
  // The recorder is shared between sessions, so the first game's unlock could still be in it.
  // Resetting it leaves what the restart records.
  engine::AnalyticsEventRecorder::Shared().Reset();
  GameSession game;
  // Has to come before the first step, so that start-up already reads the kept folder.
  data.Restore(game);
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  const auto rule = SkinUnlockRuleService::FindRuleWithID("player.flamingo");
  ASSERT_NE(rule, nullptr);
  EXPECT_TRUE(rule->IsUnlocked());
  EXPECT_TRUE(Queue().empty());
  // Start-up is the moment under test, and SkinUnlockLog can listen only after it. The analytics
  // lines written by the game's own logger are read instead. A line without a name yields an empty
  // string and passes.
  for (const auto& line : engine::AnalyticsEventRecorder::Shared().Lines())
    EXPECT_NE(line.value("name", ""), "Skin_Unlocked") << "the game's logger heard an unlock";
  EXPECT_FALSE(game.log.Contains("Toast: Skin unlocked: player.flamingo"));
}

TEST(SkinProgressionSession, LiveEventProgressIsResetOnlyInASaveTheSkinModelNeverInitialised) {
  // Runs the same restart twice, each time with its own kept folder. The version string in the
  // save is the one difference between the runs.
  for (const bool versioned : {false, true}) {
    SCOPED_TRACE(versioned ? "with a version string" : "without a version string");
    yolkrise::testing::KeptData data;
    {
      GameSession game;
      ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
      yolkrise::SkinProgressionData* record = yolkrise::SaveFileAccessor::SkinProgressionData();
      record->SetSkinProgress("player.robot", 3, false);
      // An empty version string marks the save as one the skin model has not initialised. It is
      // cleared after the progress is set and before saving, so the file holds progress 3 without
      // a version.
      if (!versioned) record->SaveDataVersionString.clear();
      // Keep copies the data folder, so the changed record has to be written to disk first.
      yolkrise::SaveFileAccessor::SaveChanges();
      data.Keep(game);
    }
    GameSession game;
    data.Restore(game);
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    const auto rule = SkinUnlockRuleService::FindRuleWithID("player.robot");
    ASSERT_NE(rule, nullptr);
    // With a version the 3 survives the restart, without one it is reset to 0. The next check
    // wants the same number in the save, so that rule and record agree.
    EXPECT_EQ(rule->Progress(), versioned ? 3 : 0);
    EXPECT_EQ(yolkrise::SaveFileAccessor::SkinProgressionData()->FindStatus("player.robot")->Progress, versioned ? 3 : 0);
  }
}

TEST(SkinProgressionSession, TwoGameSceneLoadsInADayCountOneDay) {
  using namespace std::chrono_literals;
  // Noon keeps the frames stepped here far from midnight, and adding 24 hours lands at noon on the
  // following day.
  const auto noon = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 12h;
  // Set before the session exists, so the first scene load already counts for this day.
  engine::WallClock::SetOverride(noon);
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  const auto rule = SkinUnlockRuleService::FindRuleWithID("player.flamingo");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->Progress(), 1);  // the first load of the day
  engine::SceneManager::Find()->LoadScene("GameScene");
  // The current scene already has the awaited name, so waiting for it could end at once. The five
  // frames let the reload begin first.
  game.Step(5);
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  EXPECT_EQ(rule->Progress(), 1);
  engine::WallClock::SetOverride(noon + 24h);  // the player comes back the next day
  // Leaving and returning to the app comes before the new load, as it would for a player who
  // reopens the game a day later.
  game.World().SendApplicationPause(true);
  game.World().SendApplicationPause(false);
  engine::SceneManager::Find()->LoadScene("GameScene");
  game.Step(5);
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  EXPECT_EQ(rule->Progress(), 2);
  // The daily feature's streak went up with the rule's progress: two loads on the first day and
  // one on the second make 2, not 3.
  EXPECT_EQ(yolkrise::DailyFeatureResetRegistry::Find("SKIN_UNLOCKING")->CurrentRewardCollectionStreak(), 2);
}

}  // namespace

namespace {

TEST(CurrentUnlockedSkins, TheStoredCommaListReadsAsItsKeysAndEveryChangeIsStoredAtOnce) {
  GameSession game;
  // Stored before the first step, so the game starts with the list in place. The leading comma
  // must not produce an empty key.
  vantrel::SettingsStoreUtility::SetString("SkinIDsForPopupDisplay", ",a,b");
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  EXPECT_EQ(Queue(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(MarkedNew().empty());
  // Adding does not look for duplicates and removing takes out the first match: a,b becomes a,b,a
  // and then b,a.
  CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay("a");
  CurrentUnlockedSkinsFacade::RemoveSkinFromSkinIDsForPopupDisplay("a");
  EXPECT_EQ(Queue(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(vantrel::SettingsStoreUtility::GetString("SkinIDsForPopupDisplay", ""), ",b,a");
  // Notes "c" for removal before it is in the list. The later removal takes out the noted key and
  // leaves "d", which was not noted.
  CurrentUnlockedSkinsFacade::AddSkinToRemoveFromCurrentUnlockedSkins("c");
  CurrentUnlockedSkinsFacade::AddSkinToCurrentUnlockedSkins("c");
  CurrentUnlockedSkinsFacade::AddSkinToCurrentUnlockedSkins("d");
  CurrentUnlockedSkinsFacade::RemoveSkinsFromCurrentUnlockedSkins();
  EXPECT_EQ(MarkedNew(), std::vector<std::string>{"d"});
}

}  // namespace

namespace {

TEST(SkinUnlockRuleDatabase, AConfigurationUpdateRetunesAndSortsTheRulesKeepingTies) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // A copy of the local configuration, so the edits below do not reach the shared object.
  auto config = std::make_shared<yolkrise::SharedAppConfig>(*yolkrise::SharedAppConfig::LocalConfig());
  for (auto& entry : config->PlayerSkinUnlockRules) {
    // Both get the same order, ahead of the other rules. Robin must still come before crow, which
    // shows that the sort keeps the earlier order of equal entries.
    if (entry.RuleID == "player.robin" || entry.RuleID == "player.crow") entry.Order = -1;
    if (entry.RuleID == "player.duck") entry.RequiredProgress = 0;  // refused: it would unlock at once
  }
  std::erase_if(config->PlayerSkinUnlockRules, [](const auto& entry) { return entry.RuleID == "player.owl"; });
  vantrel::features::AppConfigUpdatedEvent message;
  // The message holds a bare pointer. `config` keeps the object alive while the observers are
  // notified.
  message.Config = config.get();
  vantrel::observing::ObserverHub::NotifyObservers(message);
  const auto& rules = *SkinUnlockRuleService::Rules();
  ASSERT_GE(rules.size(), 3u);
  EXPECT_EQ(rules[0]->RuleID(), "player.robin");
  EXPECT_EQ(rules[1]->RuleID(), "player.crow");
  EXPECT_EQ(SkinUnlockRuleService::FindRuleWithID("player.duck")->RequiredProgress, 3);
  EXPECT_FALSE(SkinUnlockRuleService::FindRuleWithID("player.duck")->IsUnlocked());
  EXPECT_EQ(SkinUnlockRuleService::FindRuleWithID("player.owl")->RequiredProgress, 4);  // no entry: kept
}

TEST(SkinUnlockRuleDatabase, ARuleOrSkinWhoseKeyIsNotAPlainKeyIsRefused) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  auto rule = std::make_shared<yolkrise::SkinUnlockRule>();
  // Keys are stored in comma-separated lists, where this one would read back as two keys, player.a
  // and player.b.
  rule->SetRuleID("player.a,player.b");
  SkinUnlockRuleService::AddRule(rule);
  EXPECT_EQ(SkinUnlockRuleService::FindRuleWithID("player.a,player.b"), nullptr);
  auto skin = std::make_shared<yolkrise::YolkriseSkinnableObject>();
  skin->SetSkinKey("player,remote");
  yolkrise::PlayerSkinDatabaseService::Add(skin);
  EXPECT_EQ(yolkrise::PlayerSkinDatabaseService::FindSkin("player,remote"), nullptr);
  EXPECT_TRUE(game.log.Contains("Refused the skin unlock rule 'player.a,player.b'"));
  EXPECT_TRUE(game.log.Contains("Refused a skin with the key 'player,remote'"));
}

}  // namespace

namespace {

TEST(SkinProgressionSession, ALeaderboardPlaceCompletesTheRulesOfThatPlaceAndLower) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  std::vector<std::shared_ptr<yolkrise::SkinUnlockRule>> rules;
  for (const int place : {1, 3, 10}) {
    // Copies a shipped rule to have its remaining fields filled in, then changes what the test
    // needs. The owl's rule is secret, so that flag is turned off.
    auto rule = std::make_shared<yolkrise::SkinUnlockRule>(*SkinUnlockRuleService::FindRuleWithID("player.owl"));
    rule->SetRuleID("top." + std::to_string(place));
    rule->RuleType = SkinUnlockRuleType::ReachPlaceInLeaderboard;
    rule->RequiredProgress = place;
    rule->IsSecret = false;
    rule->SetProgressValue(0);
    SkinUnlockRuleService::AddRule(SkinProgressionService::UpdateNewRuleProgress(rule, false));
    rules.push_back(rule);
  }
  // Runs after the three rules are added and before the first report, so that the grouping
  // includes them.
  SkinUnlockRuleService::GenerateSubBuckets();
  const std::vector<yolkrise::LeaderboardEntryData> reply = {{"someone", "1"}, {"me", "3"}};
  SkinUnlockProgressTracker::ReachPlaceInLeaderboard(reply);  // no device ID yet: no row is mine
  yolkrise::LeaderboardRankUtility::SetDeviceUserID("me");
  // The row is the player's own, but "three" is no number, so it gives no place and must not
  // complete a rule.
  SkinUnlockProgressTracker::ReachPlaceInLeaderboard({{"me", "three"}});
  for (const auto& rule : rules) EXPECT_FALSE(rule->IsUnlocked()) << rule->RuleID();
  // Place 3 completes a rule whose required place is 3 or a larger number: 3 and 10 are met, 1 is
  // not.
  SkinUnlockProgressTracker::ReachPlaceInLeaderboard(reply);
  yolkrise::LeaderboardRankUtility::SetDeviceUserID("");
  EXPECT_FALSE(rules[0]->IsUnlocked());
  EXPECT_TRUE(rules[1]->IsUnlocked());
  EXPECT_TRUE(rules[2]->IsUnlocked());
}

}  // namespace

namespace {

TEST(SkinProgressionSession, ALockedSecretSkinShowsThePlaceholderUnlessLentAsAPreview) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  const auto owl = SkinUnlockRuleService::FindRuleWithID("player.owl");
  ASSERT_TRUE(owl && owl->IsSecret && !owl->IsUnlocked());
  // While the rule is locked and secret, both the key and the asset for the store are the
  // placeholder's, so the store does not give the skin away.
  EXPECT_EQ(owl->PlayerSkinStoreItemKey(), "player.secret");
  ASSERT_NE(owl->PlayerSkinStoreAsset(), nullptr);
  EXPECT_EQ(owl->PlayerSkinStoreAsset()->SkinKey(), "player.secret");
  // A preview with no time left. The skin still counts as lent, because that depends on the
  // preview record and not on the remaining time.
  yolkrise::SaveFileAccessor::SkinProgressionData()->SetDailySkinPreview("player.owl", 0);
  EXPECT_EQ(owl->PlayerSkinStoreItemKey(), "player.owl");
  EXPECT_TRUE(SkinProgressionService::IsSkinIDInPreview("player.owl"));
  EXPECT_LE(SkinProgressionService::GetSkinPreviewTimeLeftForSkinID("player.owl"), 0);  // expired, still lent
  EXPECT_EQ(*SkinProgressionService::GetListOfExpiredSkinKeys(true), std::vector<std::string>{"player.owl"});
}

}  // namespace

namespace {

TEST(SkinProgressionSession, ARuleOfAnExemptedTypeUnlockedInPlayIsOwnedAndNewButNotQueued) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  auto rule = std::make_shared<yolkrise::SkinUnlockRule>(*SkinUnlockRuleService::FindRuleWithID("player.parrot"));
  // The rule's ID now differs from the key of the skin it rewards. Below, the owned list holds the
  // ID "slot.parrot", while the new and queued lists are searched for the skin key
  // "player.parrot".
  rule->SetRuleID("slot.parrot");
  rule->RuleType = SkinUnlockRuleType::SlotMachineReward;  // exempted in the start scene
  rule->SetProgressValue(0);
  SkinUnlockRuleService::AddRule(SkinProgressionService::UpdateNewRuleProgress(rule, false));
  SkinUnlockRuleService::GenerateSubBuckets();
  SkinProgressionService::SetProgressAll(SkinUnlockRuleType::SlotMachineReward, 1, true);
  EXPECT_TRUE(rule->IsUnlocked());
  EXPECT_TRUE(Holds(*SkinProgressionService::GetUnlockedPlayerSkins(), "slot.parrot"));
  EXPECT_TRUE(Holds(MarkedNew(), "player.parrot"));
  EXPECT_FALSE(Holds(Queue(), "player.parrot"));
}

}  // namespace
