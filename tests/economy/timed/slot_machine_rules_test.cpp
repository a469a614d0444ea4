// The slot machine's rules in the running game: rolls, the pool and its draw, the offered
// skin and the states, with the shipped skins and the configuration's level skins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/math/random.hpp"
#include "tests/economy/timed/slot_machine_session.hpp"
#include "tests/support/scripted_ads.hpp"

namespace {

using yolkrise::SkinUnlockRuleService;
using yolkrise::SlotMachineReward;
using yolkrise::SlotMachineRewardConfig;
using yolkrise::SlotMachineState;
using yolkrise::SlotMachineUtility;
using Session = yolkrise::testing::SlotMachineSession;

// Each test gets a freshly started game, since the fixture inherits the session that boots it and
// finds the machine in the game scene. A test swaps in its own rewards with UseRewards or edits
// the configuration, calls PrepareAfterLevel to refill the rolls, choose the skin and reset the
// chances, then rolls through SlotMachineUtility. Results are read back as ID lists from two
// separate places, the pool that is drawn from and the rows that are shown. UseRewards only
// replaces the list, so the rolling tests prepare again after it.
class SlotMachineRules : public ::testing::Test, protected Session {
 protected:
  void SetUp() override {
    ASSERT_TRUE(started);
    ASSERT_NE(machine, nullptr);
    // Seeded after the session has started the game, so draws made during startup cannot shift the
    // sequence that the tests roll from.
    engine::Random::InitState(7);
  }
  std::vector<std::string> PoolIDs() const {
    std::vector<std::string> ids;
    for (const auto& entry : machine->RewardPool()) ids.push_back(entry.reward->SlotItemID());
    return ids;
  }
  // A reward repeats here by its appearance count and can stay after the pool has dropped it, so
  // tests compare the two lists separately.
  std::vector<std::string> RowIDs() const {
    std::vector<std::string> ids;
    for (const auto* model : SlotMachineUtility::GetRewardInstancesForSlots()) ids.push_back(model->SlotItemID());
    return ids;
  }
  // A missing offer becomes the text "none", so a test can compare it like any rule ID without
  // touching a null rule.
  std::string Offered() const {
    const auto rule = SlotMachineUtility::CurrentSkinReward();
    return rule ? rule->RuleID() : "none";
  }
  // The ID must belong to an existing rule, because the lookup result is dereferenced directly.
  static void UnlockQuietly(const std::string& ruleId) { SkinUnlockRuleService::FindRuleWithID(ruleId)->Unlock(false, false, false); }
  static bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
};

TEST_F(SlotMachineRules, ARefreshGivesNineRollsAfterRemoveAdsWasBoughtAndThreeOtherwise) {
  for (const bool removeAds : {false, true}) {
    // Both passes share one save, so the purchases are reset each time. The product has to be
    // there before PrepareAfterLevel, which is where the rolls are refilled.
    Save().BoughtIAP.Products.clear();
    if (removeAds) Save().BoughtIAP.Products.push_back({"remove_ads", true});
    PrepareAfterLevel(3);
    EXPECT_EQ(SlotMachineUtility::AvailableRolls(), removeAds ? 9 : 3);
    EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::Ready);
  }
}

TEST_F(SlotMachineRules, TheStateIsDisabledWhileTheConfigurationSwitchesTheMachineOff) {
  PrepareAfterLevel(3);
  // Switched off after preparing, with rolls still left: the state follows the configuration at
  // the moment it is asked.
  yolkrise::SharedAppConfig::LocalConfig()->EnableFeatures.SlotMachine = false;
  EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::Disabled);
}

TEST_F(SlotMachineRules, ACoinRewardWonOnceLeavesThePoolAndTheOthersStay) {
  // The third argument is how often a reward can be won. Three rolls can take at most 3 of the 9
  // "often" wins, so only "once" can run out.
  UseRewards({Coins("once", 100, 1, 1), Coins("often", 10, 9, 1)});
  PrepareAfterLevel(1);
  int onceWins = 0;
  for (int roll = 0; roll < 3; ++roll) {
    const SlotMachineReward* reward = SlotMachineUtility::RollReward();
    ASSERT_NE(reward, nullptr);
    if (reward->SlotItemID() == "once") ++onceWins;
    // Checked after each roll, because the reward must be gone right after the roll that wins it.
    // The check holds whether or not "once" comes up at all.
    EXPECT_EQ(Has(PoolIDs(), "once"), onceWins == 0);
  }
  EXPECT_LE(onceWins, 1);
  EXPECT_TRUE(Has(PoolIDs(), "often"));
  EXPECT_TRUE(Has(RowIDs(), "once")) << "a reward won out still shows in the rows";
}

TEST_F(SlotMachineRules, WithEverySkinRuleCompleteTheSkinIsNeitherDrawnShownNorCountedForDisabled) {
  UseRewards({Coins("coins", 25, 1, 1), Skin(1, 50)});
  // Completed before preparing, since PrepareAfterLevel is what picks the skin to offer.
  for (const auto& [level, rule] : machine->LevelSkinRewards()) UnlockQuietly(rule->RuleID());
  PrepareAfterLevel(3);
  EXPECT_EQ(Offered(), "none");
  EXPECT_EQ(PoolIDs(), std::vector<std::string>{"coins"});
  EXPECT_EQ(RowIDs(), std::vector<std::string>{"coins"});
  ASSERT_EQ(SlotMachineUtility::RollReward()->SlotItemID(), "coins");
  // The single coin win is spent and two rolls remain. The skin still has its weight of 50 but no
  // rule to unlock, so it must not keep the machine Ready.
  EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::Disabled);
}

TEST_F(SlotMachineRules, RollsUsedUpAskForAVideoWhenAnAdvertIsReadyElseTheMachineIsOff) {
  struct Case {
    bool video;
    bool interstitial;
    SlotMachineState expected;
  };
  // Either kind of advert is enough to offer a refill; only with neither does the state become
  // DisabledAds.
  for (const Case& c : {Case{true, false, SlotMachineState::RewardedVideoRequired},
                        Case{false, true, SlotMachineState::RewardedVideoRequired},
                        Case{false, false, SlotMachineState::DisabledAds}}) {
    yolkrise::testing::ScriptedAds ads;
    ads.rvAvailable = c.video;
    ads.interstitialAvailable = c.interstitial;
    // With 99 wins available the coins cannot run out in three rolls, so the state changes only
    // because the rolls are used up.
    UseRewards({Coins("coins", 10, 99, 1)});
    PrepareAfterLevel(1);
    for (int roll = 0; roll < 3; ++roll) {
      EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::Ready);
      ASSERT_NE(SlotMachineUtility::RollReward(), nullptr);
    }
    EXPECT_EQ(SlotMachineUtility::State(), c.expected);
    EXPECT_EQ(SlotMachineUtility::RollReward(), nullptr);
    // A refill brings the rolls back, not the rewards already won out.
    SlotMachineUtility::RefreshAvailableRolls();
    // Ready returns even in the case without adverts, as their availability matters only once no
    // rolls are left.
    EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::Ready);
    EXPECT_EQ(SlotMachineUtility::AvailableRolls(), 3);
  }
}

TEST_F(SlotMachineRules, TheLevelsSkinIsOfferedAndOnceCompleteTheFirstIncompleteRuleOfTheConfiguredOrder) {
  UseRewards({Coins("coins", 25, 3, 1), Skin(1, 1)});
  // Level 8 has the flamingo as its own skin, so it is offered although the crow comes earlier in
  // the order and is still incomplete.
  PrepareAfterLevel(8);
  EXPECT_EQ(Offered(), "player.flamingo");
  PrepareAfterLevel(5);  // no skin of its own: the first incomplete of the list
  EXPECT_EQ(Offered(), "player.crow");
  UnlockQuietly("player.crow");
  // Level 3's own skin is the crow, now complete, so the choice falls through to the next
  // incomplete rule.
  PrepareAfterLevel(3);
  EXPECT_EQ(Offered(), "player.flamingo");
  const auto flamingo = std::dynamic_pointer_cast<yolkrise::YolkriseSkinnableObject>(
      SkinUnlockRuleService::FindRuleWithID("player.flamingo")->Rewards().front());
  ASSERT_TRUE(flamingo);
  for (const auto* model : SlotMachineUtility::GetRewardInstancesForSlots()) {
    // The skin reward keeps this one ID whichever skin is offered, so its sprite is what shows
    // that the rows follow the offer.
    if (model->SlotItemID() != "slotsReward.skin") continue;
    EXPECT_EQ(model->SlotItemSprite(), flamingo->IconSprite);
  }
}

TEST_F(SlotMachineRules, AWonSkinIsOwnedAndSavedAtOnceAndLeavesThePoolEvenWhenItCouldBeWonAgain) {
  UseRewards({Coins("coins", 25, 5, 1), Skin(2, 1000)});
  PrepareAfterLevel(3);
  ASSERT_EQ(Offered(), "player.crow");
  const SlotMachineReward* reward = nullptr;
  // Weighted 1000 to 1, the skin is nearly certain on the first roll. The loop stops at the first
  // skin win and stays within the three available rolls.
  for (int roll = 0; roll < 3 && (!reward || reward->SlotItemID() != "slotsReward.skin"); ++roll)
    reward = SlotMachineUtility::RollReward();
  ASSERT_NE(reward, nullptr);
  ASSERT_EQ(reward->SlotItemID(), "slotsReward.skin");
  EXPECT_TRUE(SkinUnlockRuleService::FindRuleWithID("player.crow")->IsUnlocked());
  const auto& owned = Save().SkinProgressionData.UnlockedPlayerSkins;
  EXPECT_TRUE(Has(owned, "player.crow"));
  // The bucket of 2 would allow one more win, but the rule is complete after the first.
  EXPECT_FALSE(Has(PoolIDs(), "slotsReward.skin")) << "a second win would pay nothing";
  PrepareAfterLevel(3);
  EXPECT_EQ(Offered(), "player.flamingo");
}

TEST_F(SlotMachineRules, RewardsWithoutWeightTakeNoPartAndADrawFromNothingKeepsTheRoll) {
  // Both rewards still have wins left (3 and 1), so the zero weight alone keeps them out of the
  // pool and the rows.
  UseRewards({Coins("coins", 25, 3, 0), Skin(1, 0)});
  PrepareAfterLevel(3);
  EXPECT_TRUE(PoolIDs().empty());
  EXPECT_TRUE(RowIDs().empty());
  EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::Disabled);
  EXPECT_EQ(SlotMachineUtility::RollReward(), nullptr);
  EXPECT_EQ(SlotMachineUtility::AvailableRolls(), 3);
}

TEST_F(SlotMachineRules, ASkinUnlockedElsewhereWhileTheMachineIsOpenIsNotDrawnAndTheRollIsKept) {
  UseRewards({Skin(1, 1)});
  PrepareAfterLevel(3);
  ASSERT_EQ(SlotMachineUtility::State(), SlotMachineState::Ready);
  // The pool was prepared while the crow was still locked, so its completion has to be noticed
  // after PrepareAfterLevel, or the roll would pay a skin already owned.
  UnlockQuietly("player.crow");
  EXPECT_EQ(SlotMachineUtility::RollReward(), nullptr);
  EXPECT_EQ(SlotMachineUtility::AvailableRolls(), 3);
  EXPECT_EQ(SlotMachineUtility::State(), SlotMachineState::Disabled);
}

TEST_F(SlotMachineRules, EveryDrawableRewardShowsAtLeastOnceInARow) {
  // The last argument of Coins is the appearance count: 0 is raised to 1, 2 gives two entries, and
  // the skin has 1. That makes four entries in list order.
  UseRewards({Coins("hidden", 25, 3, 1, 0), Coins("twice", 25, 3, 1, 2), Skin(1, 1)});
  PrepareAfterLevel(3);
  EXPECT_EQ(RowIDs(), (std::vector<std::string>{"hidden", "twice", "twice", "slotsReward.skin"}));
}

TEST_F(SlotMachineRules, WeightsAreOddsWithoutCopiesInThePool) {
  // If weights were stored as copies, "huge" alone would need a billion entries; the pool holds
  // one per reward.
  UseRewards({Coins("three", 1, 1'000'000, 3), Coins("one", 1, 1'000'000, 1), Coins("huge", 1, 1, 1'000'000'000)});
  PrepareAfterLevel(1);
  EXPECT_EQ(machine->RewardPool().size(), 3u);
  UseRewards({Coins("three", 1, 1'000'000, 3), Coins("one", 1, 1'000'000, 1)});
  PrepareAfterLevel(1);
  int three = 0;
  constexpr int kDraws = 4000;
  for (int draw = 0; draw < kDraws; ++draw) {
    // A refill before every draw, because the fourth roll would otherwise return null and be
    // dereferenced below.
    SlotMachineUtility::RefreshAvailableRolls();
    if (SlotMachineUtility::RollReward()->SlotItemID() == "three") ++three;
  }
  // Weights 3 and 1 give 3/4, about 3000 of 4000 draws. The standard deviation is near 0.007, so
  // 0.03 leaves more than four of them.
  EXPECT_NEAR(three / static_cast<double>(kDraws), 0.75, 0.03);
}

TEST_F(SlotMachineRules, TheConfigurationTunesRewardsAndRefusesAmountsThatAreNotWholeCoinsAboveZero) {
  struct Case {
    const char* details;
    int expected;
  };
  // A refused text leaves the asset's amount of 40. "12x" is refused as a whole, not read as 12.
  for (const Case& c : {Case{"75", 75}, Case{"0", 40}, Case{"-5", 40}, Case{"12x", 40}, Case{"", 40}, Case{"ten", 40}}) {
    UseRewards({Coins("slotsReward.coins", 40, 1, 1)});
    auto& config = *yolkrise::SharedAppConfig::LocalConfig();
    config.SlotsRewardConfig = {SlotMachineRewardConfig{"slotsReward.coins", true, 2, c.details, 2, 3, 4}};
    // Cleared per case, so a warning from an earlier text cannot satisfy the check for this one.
    game.log.Clear();
    machine->ApplyConfig(config);
    const auto& reward = static_cast<const yolkrise::CoinSlotMachineReward&>(*machine->RewardsList().Rewards().front());
    EXPECT_EQ(reward.CoinAmount(), c.expected) << c.details;
    EXPECT_EQ(game.log.Contains("is not a coin amount"), c.expected == 40) << c.details;
    // Bucket, appearance and weight are taken from the configuration even when the amount beside
    // them is refused.
    EXPECT_EQ(reward.BucketInstance(), 2);
    EXPECT_EQ(reward.SlotsRowAppearanceInstance(), 3);
    EXPECT_EQ(reward.Probability(), 4);
  }
}

TEST_F(SlotMachineRules, NegativeCountsAndWeightsReadAsZeroLogged) {
  UseRewards({Coins("slotsReward.coins", 40, 1, 1)});
  auto& config = *yolkrise::SharedAppConfig::LocalConfig();
  config.SlotsRewardConfig = {SlotMachineRewardConfig{"slotsReward.coins", true, 2, "30", -1, -2, -3}};
  machine->ApplyConfig(config);
  const SlotMachineReward& reward = *machine->RewardsList().Rewards().front();
  EXPECT_EQ(reward.BucketInstance(), 0);
  EXPECT_EQ(reward.SlotsRowAppearanceInstance(), 0);
  EXPECT_EQ(reward.Probability(), 0);
  // One message for each of -1, -2 and -3; the amount "30" is valid and adds none.
  EXPECT_EQ(game.log.Count("read as 0"), 3);
}

TEST_F(SlotMachineRules, ARepeatedLevelKeepsItsFirstSkinAndASkinNoRuleRewardsIsLeftOut) {
  auto& config = *yolkrise::SharedAppConfig::LocalConfig();
  // Level 4 keeps the duck and drops the owl, level 6 has no matching rule, and level 7 shows that
  // entries after a refused one still apply.
  config.SkinSlotsRewardConfig = {{"player.duck", 4}, {"player.owl", 4}, {"player.nobody", 6}, {"player.robin", 7}};
  machine->ApplyConfig(config);
  std::vector<std::pair<int, std::string>> levels;
  for (const auto& [level, rule] : machine->LevelSkinRewards()) levels.emplace_back(level, rule->RuleID());
  EXPECT_EQ(levels, (std::vector<std::pair<int, std::string>>{{4, "player.duck"}, {7, "player.robin"}}));
  EXPECT_TRUE(game.log.Contains("level 4 listed again"));
  EXPECT_TRUE(game.log.Contains("no skin rule rewards 'player.nobody'"));
}

}  // namespace
