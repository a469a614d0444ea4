// The house's tier in the running game: its requirement checks, the upgrade and its maximum,
// the tiers' parts on a house object and the restart of a save without its version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/house_progression_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/object/game_object.hpp"
#include <nlohmann/json.hpp>
#include "gameplay/levels/level_progression_service.hpp"
#include "interior/house/house_progression_controller.hpp"
#include "interior/house/house_progression_manager_component.hpp"
#include "tests/interior/interior_session.hpp"
#include "tests/support/recorded_analytics.hpp"
#include "tests/support/set_field.hpp"

namespace {

using yolkrise::HouseProgressionConfig;
using yolkrise::HouseProgressionManagerComponent;
using yolkrise::HouseProgressionUtility;

// Tests of the tier run against a live session: a test swaps the configured tiers with UseTiers,
// writes the saved tier with SetTier, then asks HouseProgressionUtility or the house's own
// component. Both steps come before the question, since the facade answers for the saved tier as
// the current configuration describes it. The session base is built before the constructor's body,
// which is why the component can be looked up there. Configuration and save are shared state, so a
// loop sets them again for every case.
class HouseTiers : public ::testing::Test, protected yolkrise::testing::InteriorSession {
 protected:
  HouseTiers() { house = game.World().FindObjectOfType<HouseProgressionManagerComponent>(); }
  // Replaces the whole list, so none of the shipped tiers remains behind the ones a case names. An
  // empty argument stores a list without tiers, which is how the "nothing configured" cases are
  // made.
  static void UseTiers(std::vector<HouseProgressionConfig> tiers) { yolkrise::SharedAppConfig::LocalConfig()->HouseProgression = std::move(tiers); }
  // The income is ten times the tier, so an answer tells which tier it came from: 10 is tier 1, 20
  // is tier 2.
  static HouseProgressionConfig Tier(int tier, const char* type, int required, int coins, const char* text = "") {
    return {tier, 10 * tier, type, required, coins, text};
  }
  // Writes the saved tier without going through AttemptTierUpgrade, which is what lets a case
  // start at tier 8 when only five are configured.
  static void SetTier(int tier) { yolkrise::SaveFileAccessor::HouseProgressionTracker()->CurrentTier = tier; }
  HouseProgressionManagerComponent* house = nullptr;
};

// Two answers are kept apart: `condition` looks at the upgrade type and its count, `can` also
// wants the coins.
TEST_F(HouseTiers, TheUpgradeNeedsTheLevelsOrSkinsAndTheCoinsOfTheCurrentTier) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(HouseProgressionUtility::IsRegistered(house));
  struct Case {
    const char* name;
    HouseProgressionConfig tier;
    int levels;
    int coins;
    bool condition;
    bool can;
  };
  // The first two rows stand on either side of the price: 499 of 500 is refused, exactly 500 is
  // enough. With 19 of 20 levels even 900 coins do not help. A coin requirement of -1 leaves the
  // condition satisfied but the upgrade unavailable, and an unknown type is never satisfied, not
  // even with a requirement of 0.
  const std::vector<Case> cases = {
      {"20 levels, 499 coins", Tier(1, "houseprogression.beatlevel", 20, 500), 20, 499, true, false},
      {"20 levels, 500 coins", Tier(1, "houseprogression.beatlevel", 20, 500), 20, 500, true, true},
      {"19 levels", Tier(1, "houseprogression.beatlevel", 20, 500), 19, 900, false, false},
      {"no coin requirement", Tier(1, "houseprogression.beatlevel", 0, -1), 20, 900, true, false},
      {"another type", Tier(1, "houseprogression.other", 0, 0), 20, 900, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tier 2 gives the upgrade after the loop somewhere to go, and its income of 20 would show up
    // below if the wrong tier were read.
    UseTiers({c.tier, Tier(2, "houseprogression.beatlevel", 40, 800)});
    SetTier(1);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(c.levels);
    yolkrise::CoinUtility::SetCoins(c.coins);
    const std::string type = HouseProgressionUtility::UpgradeType();
    EXPECT_EQ(house->IsUpgradeConditionSatisfied(type), c.condition);
    EXPECT_EQ(HouseProgressionUtility::CanUpgradeForUpgradeType(type), c.can);
    EXPECT_EQ(HouseProgressionUtility::CoinsGenerated(), 10);
  }
  // Runs on what the last case left: tier 1, an unknown type and 900 coins, for which
  // CanUpgradeForUpgradeType has just said no. The tier still climbs to 2, so the attempt does not
  // repeat the requirement check; asking first is a separate call.
  HouseProgressionUtility::AttemptTierUpgrade();
  EXPECT_EQ(HouseProgressionUtility::CurrentTier(), 2);
  EXPECT_EQ(yolkrise::CoinUtility::CurrentCoinCount(), 900);  // the upgrade itself takes nothing
}

TEST_F(HouseTiers, TheRequirementTextIsShownOnlyForTheTwoKnownTypesAndNotForADash) {
  ASSERT_TRUE(started);
  struct Case {
    HouseProgressionConfig tier;
    bool shown;
  };
  const std::vector<Case> cases = {
      {Tier(1, "houseprogression.beatlevel", 20, 500), true},
      {Tier(1, "houseprogression.ownskins", 4, 500), true},
      {Tier(1, "houseprogression.beatlevel", 20, 500, "-"), false},
      {Tier(1, "houseprogression.other", 20, 500), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier.UpgradeType + c.tier.RequirementText);
    UseTiers({c.tier});
    SetTier(1);
    const std::string text = HouseProgressionUtility::RequirementText();
    EXPECT_EQ(!text.empty(), c.shown);
    if (c.shown) {
      // Only the number is looked for, 20 or 4, so the wording around it may change freely.
      EXPECT_NE(text.find(std::to_string(c.tier.UpgradeRequirement)), std::string::npos) << text;
    }
  }
  // The saved tier is still 1 but no entry describes it: the text comes back empty and both
  // numbers come back as -1 instead of 0, which would read as a real amount.
  UseTiers({});
  EXPECT_EQ(HouseProgressionUtility::RequirementText(), "");
  EXPECT_EQ(HouseProgressionUtility::CoinsGenerated(), -1);
  EXPECT_EQ(HouseProgressionUtility::CoinRequirement(), -1);
}

TEST_F(HouseTiers, TheTierStopsAtTheLastConfiguredOneAndASaveAboveItNeverClimbs) {
  ASSERT_TRUE(started);
  // Has to exist before the first attempt, because the upgrade event is sent during the attempt
  // itself.
  yolkrise::testing::RecordedAnalytics analytics;
  int raised = 0;
  struct Counter {
    int* raised;
    void Count() { ++*raised; }
  } counter{&raised};
  // The handler points at a local counter while the house outlives this test's body, so the same
  // binding is removed again below before the counter goes.
  house->HouseProgressionUpgradeSucceeded().Add(vantrel::runtime::Event<>::Handler::Bind<&Counter::Count>(&counter));
  std::vector<HouseProgressionConfig> five;
  // Requirements of 0 levels and 0 coins, so that only the number of tiers can stop a climb.
  for (int t = 1; t <= 5; ++t) five.push_back(Tier(t, "houseprogression.beatlevel", 0, 0));
  struct Case {
    const char* name;
    std::vector<HouseProgressionConfig> tiers;
    int from;
    int to;
  };
  // From 2 of 5 the tier becomes 3. At 5 of 5 it stays, and a saved 8 is neither raised nor pulled
  // back to 5. Without any tiers a saved 1 stays 1.
  const std::vector<Case> cases = {
      {"tier 2 of 5", five, 2, 3},
      {"the last of 5", five, 5, 5},
      {"above the count (tiers dropped)", five, 8, 8},
      {"no tiers configured", {}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseTiers(c.tiers);
    SetTier(c.from);
    raised = 0;
    HouseProgressionUtility::AttemptTierUpgrade();
    EXPECT_EQ(HouseProgressionUtility::CurrentTier(), c.to);
    // The event belongs to a real change: once for 2 to 3, not at all for an attempt that leaves
    // the tier where it was.
    EXPECT_EQ(raised, c.to == c.from ? 0 : 1);
  }
  house->HouseProgressionUpgradeSucceeded().Remove(vantrel::runtime::Event<>::Handler::Bind<&Counter::Count>(&counter));
  // The climb from 2 to 3 is the only one in the table, so the first recorded upgrade must mention
  // a 3.
  const auto upgrades = analytics.Events("House_Upgrade");
  ASSERT_FALSE(upgrades.empty());
  EXPECT_NE(upgrades.front().dump().find('3'), std::string::npos) << upgrades.front().dump();
}

TEST_F(HouseTiers, AHouseObjectShowsOneTiersPartsAndItsButtonsStandWhereTheTierSays) {
  ASSERT_TRUE(started);
  // The level's own house has loaded first, so the one made here is the last handed in.
  ASSERT_TRUE(game.StepUntil([] { return HouseProgressionUtility::HasLevelEndHouseProgressionController(); }, 5.0));
  engine::GameObject& object = game.World().CreateGameObject("TestHouse");
  // Stays inactive until the parts and both tiers are in place, so the controller is never active
  // with its tiers unset.
  object.SetActive(false);
  std::vector<engine::GameObject*> parts;
  // Part names count from 1 and the list from 0: parts[1] is used for tier 2, parts[12] for tier
  // 13.
  for (int t = 0; t < 13; ++t) {
    engine::GameObject& part = game.World().CreateGameObject("Part" + std::to_string(t + 1));
    part.GetTransform().SetParent(&object.GetTransform());
    parts.push_back(&part);
  }
  auto& controller = object.AddComponent<yolkrise::HouseProgressionController>();
  // The null entry checks that a gap in a tier's part list is passed over when the parts are
  // switched.
  yolkrise::HouseTier second{2, {parts[1], nullptr}, 1.5f, 1.0f, 2.5f};
  yolkrise::HouseTier last{13, {parts[12]}, 7.0f, 6.0f, 9.0f};
  ASSERT_TRUE(yolkrise::testing::SetField(controller, "_HouseTierTwo", second));
  ASSERT_TRUE(yolkrise::testing::SetField(controller, "_HouseTierThirteen", last));
  object.SetActive(true);
  controller.EnableTierComponentsForTier(2);
  // Parts no tier names are left alone; the named ones of other tiers go.
  EXPECT_TRUE(parts[1]->ActiveSelf());
  EXPECT_FALSE(parts[12]->ActiveSelf());
  EXPECT_TRUE(parts[0]->ActiveSelf());
  controller.EnableTierComponentsForTier(14);  // above the last: nothing changes
  EXPECT_TRUE(parts[1]->ActiveSelf());
  controller.EnableTierComponentsForTier(13);
  EXPECT_FALSE(parts[1]->ActiveSelf());
  EXPECT_TRUE(parts[12]->ActiveSelf());
  EXPECT_FLOAT_EQ(controller.UpgradeButtonPosYForTier(2), 2.5f);
  // The last tier has no upgrade to offer, so its own 9.0 is not returned; a tier past the last
  // gets the same -9999 for the coin button.
  EXPECT_FLOAT_EQ(controller.UpgradeButtonPosYForTier(13), -9999.0f);
  EXPECT_FLOAT_EQ(controller.CoinGeneratorButtonPosYForTier(13), 7.0f);
  EXPECT_FLOAT_EQ(controller.CoinGeneratorButtonPosYForTier(14), -9999.0f);

  // The level end's house follows the tier.
  UseTiers({Tier(1, "houseprogression.beatlevel", 0, 0), Tier(2, "houseprogression.beatlevel", 0, 0)});
  SetTier(1);
  HouseProgressionUtility::HandleLevelEndHouseLoaded(object);
  ASSERT_TRUE(HouseProgressionUtility::HasLevelEndHouseProgressionController());
  // The object was last told directly to show tier 13; climbing from 1 to 2 must reach it through
  // the facade and switch it to parts[1].
  HouseProgressionUtility::AttemptTierUpgrade();
  EXPECT_TRUE(parts[1]->ActiveSelf());
  EXPECT_FALSE(parts[12]->ActiveSelf());
  game.World().Destroy(&object);
  // The answer is read after a step, once the destruction has been carried out. The facade must
  // then forget the object rather than keep a dead one.
  game.Step();
  EXPECT_FALSE(HouseProgressionUtility::HasLevelEndHouseProgressionController());
}

}  // namespace
