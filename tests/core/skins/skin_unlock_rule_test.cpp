// Skin unlock rules on their own and in their bucket: progress, unlocks, the store's view,
// configuration, grouping by type and sorting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/records/player_skin_unlock_rule_config.hpp"
#include "core/facades/iap_country_utility.hpp"
#include "core/skins/skin_unlock_rule_bucket.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/log/log.hpp"

namespace {

using yolkrise::SkinUnlockRule;
using yolkrise::SkinUnlockRuleBucketObject;
using yolkrise::SkinUnlockRuleType;

std::shared_ptr<vantrel::runtime::SkinnableObject> Skin(const std::string& key) {
  auto skin = std::make_shared<yolkrise::YolkriseSkinnableObject>();
  skin->SetSkinKey(key);
  return skin;
}

// The id doubles as the skin key of the rule's only reward, so a test can look a rule up by
// either. A test that needs shared or several rewards replaces them afterwards.
std::shared_ptr<SkinUnlockRule> Rule(const std::string& id, SkinUnlockRuleType type, int required = 1, int order = 0) {
  auto rule = std::make_shared<SkinUnlockRule>();
  rule->SetRuleID(id);
  rule->RuleType = type;
  rule->RequiredProgress = required;
  rule->Order = order;
  rule->SetRewards({Skin(id)});
  return rule;
}

// Reduces a list to its ids so that order and membership can be compared in one expectation.
std::vector<std::string> IdsOf(const yolkrise::SkinUnlockRuleList& rules) {
  std::vector<std::string> ids;
  for (const auto& rule : rules) ids.push_back(rule->RuleID());
  return ids;
}

TEST(SkinUnlockRule, ANewRuleNeedsOneIsFreeToBuyAndShowsThePlaceholderOnlyWhenSecret) {
  SkinUnlockRule rule;
  rule.SetRewards({Skin("player.duck")});
  EXPECT_EQ(rule.RequiredProgress, 1);
  EXPECT_TRUE(rule.IsPlayerSkinPurchaseable());
  EXPECT_EQ(rule.PlayerSkinStoreCost(), 0);
  EXPECT_EQ(rule.PlayerSkinStoreItemKey(), "player.duck");
  // Secrecy hides the reward's key only while the rule is locked; the unlock below brings the real
  // key back though IsSecret stays set.
  rule.IsSecret = true;
  EXPECT_EQ(rule.PlayerSkinStoreItemKey(), "player.secret");
  rule.Unlock(false, false, false);
  EXPECT_EQ(rule.PlayerSkinStoreItemKey(), "player.duck");
}

// With a requirement of 5, progress goes from -3 held at 0, to 4, to 5. The event fires on the
// step that reaches 5, and later progress does not raise it again.
TEST(SkinUnlockRule, ProgressIsHeldAtTheRequirementNeverBelowZeroAndUnlocksOnceReached) {
  auto rule = Rule("player.duck", SkinUnlockRuleType::LayEggs, 5);
  int unlocks = 0;
  rule->Unlocked().Add([&](SkinUnlockRule&, bool purchased, bool returnUser) {
    EXPECT_FALSE(purchased);
    EXPECT_FALSE(returnUser);
    ++unlocks;
  });
  rule->SetProgress(-3, false, true);
  EXPECT_EQ(rule->Progress(), 0);
  rule->AddProgress(4);
  EXPECT_FALSE(rule->IsUnlocked());
  // Progress is 4 here, so a plain int addition would overflow. The sum has to be limited before
  // or while adding, not by clamping afterwards.
  rule->AddProgress(2147483647);  // no wrap to a negative value
  EXPECT_EQ(rule->Progress(), 5);
  EXPECT_EQ(unlocks, 1);
  rule->SetProgress(99, false, false);  // silent
  EXPECT_EQ(rule->Progress(), 5);
  EXPECT_EQ(unlocks, 1);
  SkinUnlockRule copy(*rule);  // a copy keeps no listener of the original
  // The copy unlocks on its own account; were the listener copied along, the count would rise to
  // 2.
  copy.Unlock(false, false, true);
  EXPECT_EQ(unlocks, 1);
}

TEST(SkinUnlockRule, AnEventRuleAdvancesOnlyWhileItsMissionIsActiveOrWhenForced) {
  auto rule = Rule("player.robot", SkinUnlockRuleType::EventLayEggs, 3);
  rule->IsEvent = true;
  int unlocks = 0;
  rule->Unlocked().Add([&](SkinUnlockRule&, bool, bool) { ++unlocks; });
  // The mission is not active yet, so neither this call nor the unforced SetProgress after it
  // moves the rule from 0.
  rule->AddProgress(3);
  rule->SetProgress(3, false, true);
  EXPECT_EQ(rule->Progress(), 0);
  // The second argument forces the change through with the mission still inactive. It stops at 2
  // of 3, which leaves the unlock to the ordinary step below.
  rule->SetProgress(2, true, true);
  EXPECT_EQ(rule->Progress(), 2);
  rule->EventMissionActive = true;
  rule->AddProgress(1);
  EXPECT_EQ(unlocks, 1);
}

// The enabled switch comes first: a disabled rule is not offered even when unlocked. Beyond that
// the type decides. LayEggs is offered while locked, whereas the event, limited video and slot
// machine types appear only once unlocked. PurchaseNoAds drops out when the installed country
// check reports purchases as disabled.
TEST(SkinUnlockRule, TheStoreOffersARuleByItsTypeSwitchAndState) {
  struct Case {
    SkinUnlockRuleType type;
    bool enabled, event, unlocked, iapDisabled;
    bool offered;
  };
  using T = SkinUnlockRuleType;
  const std::vector<Case> cases = {
      {T::LayEggs, true, false, false, false, true},         {T::LayEggs, false, false, true, false, false},
      {T::EventLayEggs, true, true, false, false, false},    {T::EventLayEggs, true, true, true, false, true},
      {T::PurchaseNoAds, true, false, false, false, true},   {T::PurchaseNoAds, true, false, false, true, false},
      {T::WatchLimitedRV, true, false, false, false, false}, {T::WatchLimitedRV, true, false, true, false, true},
      {T::SlotMachineReward, true, false, false, false, false}, {T::SlotMachineReward, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    auto rule = Rule("player.x", c.type);
    rule->SetIsEnabled(c.enabled);
    rule->IsEvent = c.event;
    // Set for each case, so a locked event rule that is not offered cannot be put down to an
    // inactive mission.
    rule->EventMissionActive = true;
    if (c.unlocked) rule->Unlock(false, false, false);
    // The callback is shared state and refers to this iteration's case by reference, so it must be
    // replaced before the case goes away.
    yolkrise::IAPCountryUtility::Install([&] { return c.iapDisabled; });
    EXPECT_EQ(rule->IsEnabledForStore(), c.offered) << static_cast<int>(c.type) << " unlocked " << c.unlocked;
  }
  // Leaves no callback behind that would refer to the finished loop's data when a later test asks.
  yolkrise::IAPCountryUtility::Install({});
}

TEST(SkinUnlockRule, AConfigurationCannotSetAnUnreachingRequirementOrANegativePrice) {
  // The capture has to exist before ApplyConfig runs, or the refusals would go unrecorded.
  engine::LogCapture log;
  auto rule = Rule("player.duck", SkinUnlockRuleType::LayEggs, 5);
  rule->PurchaseCost = 200;
  yolkrise::PlayerSkinUnlockRuleConfig config;
  config.RuleID = "player.duck";
  config.IsEnabled = true;
  config.RuleType = static_cast<int>(SkinUnlockRuleType::GetPerfectLanding);
  config.RequiredProgress = 0;  // what a missing key reads
  config.PurchaseCost = -50;
  config.Order = 7;
  // Each field is judged alone: the two bad numbers are refused and keep 5 and 200, while the type
  // and order from the same record still take effect.
  rule->ApplyConfig(config);
  EXPECT_EQ(rule->RequiredProgress, 5);
  EXPECT_EQ(rule->PurchaseCost, 200);
  EXPECT_EQ(rule->RuleType, SkinUnlockRuleType::GetPerfectLanding);
  EXPECT_EQ(rule->Order, 7);
  EXPECT_TRUE(log.Contains("refused RequiredProgress 0"));
  EXPECT_TRUE(log.Contains("refused PurchaseCost -50"));
}

// Sorting by Order puts c, with 2, last; a, b and d all have 1 and keep their listed order. The
// groups were built before the sort and are not rearranged by it, so LayEggs still reads c, b, d.
// Code that needs sorted groups has to sort before grouping.
TEST(SkinUnlockRuleBucket, SortingIsStableAndSubBucketsKeepTheOrderTheyWereMadeIn) {
  SkinUnlockRuleBucketObject bucket;
  bucket.SetRules({Rule("c", SkinUnlockRuleType::LayEggs, 1, 2), Rule("a", SkinUnlockRuleType::UseRevive, 1, 1),
                   Rule("b", SkinUnlockRuleType::LayEggs, 1, 1), Rule("d", SkinUnlockRuleType::LayEggs, 1, 1)});
  bucket.GenerateSubBuckets();
  bucket.Sort();
  EXPECT_EQ(IdsOf(bucket.Rules()), (std::vector<std::string>{"a", "b", "d", "c"}));
  ASSERT_NE(bucket.FindAll(SkinUnlockRuleType::LayEggs), nullptr);
  EXPECT_EQ(IdsOf(*bucket.FindAll(SkinUnlockRuleType::LayEggs)), (std::vector<std::string>{"c", "b", "d"}));
  EXPECT_EQ(bucket.SubBuckets().front().BucketName(), "LayEggs");
  EXPECT_EQ(bucket.FindAll(SkinUnlockRuleType::DestroyBlocks), nullptr);
}

TEST(SkinUnlockRuleBucket, AnAddedRuleIsFoundByIdAtOnceAndByTypeOnlyAfterRegrouping) {
  SkinUnlockRuleBucketObject bucket;
  bucket.SetRules({Rule("a", SkinUnlockRuleType::LayEggs)});
  bucket.GenerateSubBuckets();
  // Rules() hands out the list itself, so this push goes past the grouping. The id look-up sees
  // the new rule, but the type look-up keeps using the old groups until they are generated again.
  bucket.Rules().push_back(Rule("b", SkinUnlockRuleType::DestroyBlocks));
  EXPECT_NE(bucket.FindRuleWithID("b"), nullptr);
  EXPECT_EQ(bucket.FindAll(SkinUnlockRuleType::DestroyBlocks), nullptr);
  bucket.GenerateSubBuckets();
  EXPECT_NE(bucket.FindAll(SkinUnlockRuleType::DestroyBlocks), nullptr);
  EXPECT_EQ(bucket.FindRuleWithID("missing"), nullptr);
}

TEST(SkinUnlockRuleBucket, LookUpsByRewardPoolAndRemovalFollowTheListOrder) {
  SkinUnlockRuleBucketObject bucket;
  auto first = Rule("first", SkinUnlockRuleType::UseRevive);
  auto second = Rule("second", SkinUnlockRuleType::UseRevive);
  first->SetRewards({Skin("player.shared")});
  second->SetRewards({Skin("player.other"), Skin("player.shared")});
  auto pooled = Rule("pooled", SkinUnlockRuleType::LayEggs);
  auto owned = Rule("owned", SkinUnlockRuleType::LayEggs);
  auto off = Rule("off", SkinUnlockRuleType::LayEggs);
  // All three are marked for the pool, but the unlocked one and the disabled one are left out of
  // it, so only "pooled" comes back.
  for (const auto& rule : {pooled, owned, off}) rule->InInactiveRewardPool = true;
  owned->Unlock(false, false, false);
  off->SetIsEnabled(false);
  bucket.SetRules({first, second, pooled, owned, off});
  bucket.GenerateSubBuckets();
  // Both UseRevive rules carry this reward; the one listed first is returned.
  EXPECT_EQ(bucket.FindRuleWithReward("player.shared"), first);
  EXPECT_EQ(bucket.FindRuleWithReward("player.none"), nullptr);
  EXPECT_EQ(IdsOf(bucket.GetReturnRewardSkinPool()), std::vector<std::string>{"pooled"});

  // Copied by value, because the look-up returns a pointer to the bucket's own list, which the
  // removals below change.
  const yolkrise::SkinUnlockRuleList kept = *bucket.FindAll(SkinUnlockRuleType::UseRevive);  // a list kept elsewhere
  bucket.RemoveUnlockRuleWithID("first");
  bucket.RemoveUnlockRuleWithID("second");
  // Removing the last rule of a type removes its group too, so callers get null here and not an
  // empty list.
  EXPECT_EQ(bucket.FindAll(SkinUnlockRuleType::UseRevive), nullptr);
  EXPECT_EQ(kept.front()->RuleID(), "first");  // shared handles: still a whole rule
  // Dropping a group also takes its rules out of the main list: the three LayEggs rules still left
  // go with it, and the count reaches 0.
  bucket.RemoveRuleSubBucketWithRuleType(SkinUnlockRuleType::LayEggs);
  EXPECT_EQ(bucket.Count(), 0u);
}

}  // namespace
