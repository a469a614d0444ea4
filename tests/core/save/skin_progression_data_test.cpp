// The saved record of the skin model and its operations.
#include <gtest/gtest.h>

#include "core/save/skin_progression_data.hpp"
#include "engine/serialization/json_fields.hpp"

namespace {

using yolkrise::SkinProgressionData;

// These starting values decide what a player without a save owns. The two unlocked lists are
// compared whole, so an extra default entry fails the test too.
TEST(SkinProgressionData, ANewPlayerOwnsTheChickenAndTheGrowingHouseAndNothingElse) {
  const SkinProgressionData record;
  EXPECT_EQ(record.UnlockedPlayerSkins, std::vector<std::string>{"player.chicken"});
  EXPECT_EQ(record.UnlockedHouseSkins, std::vector<std::string>{"house.progressing"});
  EXPECT_EQ(record.CurrentHouseSkin, "house.progressing");
  EXPECT_TRUE(record.ProgressionStatus.empty());
  EXPECT_TRUE(record.UnlockableDailySkinPreviews.empty());
}

TEST(SkinProgressionData, ProgressKeepsOneEntryPerRuleAndAnUnlockEndsTheLoan) {
  SkinProgressionData record;
  record.SetSkinProgress("player.duck", 2, false);
  // A second call for the same rule replaces the progress, 2 by 3, instead of adding an entry.
  record.SetSkinProgress("player.duck", 3, false);
  ASSERT_EQ(record.ProgressionStatus.size(), 1u);
  EXPECT_EQ(record.FindStatus("player.duck")->Progress, 3);

  record.SetDailySkinPreview("player.owl", 100);
  record.ToggleShownForRuleID("player.owl");
  // Setting the preview again moves the expiry from 100 to 200 but keeps the shown flag, so a
  // renewed preview is not reported as unshown.
  record.SetDailySkinPreview("player.owl", 200);
  ASSERT_EQ(record.UnlockableDailySkinPreviews.size(), 1u);
  EXPECT_EQ(record.FindDailyPreview("player.owl")->ExpireDate, 200);
  EXPECT_TRUE(record.FindDailyPreview("player.owl")->IsShownToggled);
  EXPECT_TRUE(record.GetUnshownPreviews().empty());
  EXPECT_TRUE(record.IsSkinRuleIDInPreview("player.owl"));

  record.UnlockPlayerSkin("player.owl");
  // Repeating the unlock must not list the skin twice.
  record.UnlockPlayerSkin("player.owl");
  EXPECT_FALSE(record.IsSkinRuleIDInPreview("player.owl"));
  EXPECT_EQ(record.UnlockedPlayerSkins, (std::vector<std::string>{"player.chicken", "player.owl"}));
  EXPECT_TRUE(record.IsPlayerSkinUnlock("player.owl"));
  // No progress was ever set for this skin, so the status entry found here was written by the
  // unlock itself.
  EXPECT_EQ(record.FindStatus("player.owl")->Progress, SkinProgressionData::kOwnedProgress);
}

TEST(SkinProgressionData, ASaveFromBeforeTheVersionStringReadsItEmpty) {
  SkinProgressionData read;
  // The read reports through its return value, and an empty one means that nothing went wrong. The
  // member absent from the text must not count as a failure.
  EXPECT_TRUE(engine::serialization::OverwriteFromJsonText(R"({"CurrentPlayerSkin": "player.duck"})", read).empty());
  EXPECT_EQ(read.CurrentPlayerSkin, "player.duck");
  EXPECT_TRUE(read.SaveDataVersionString.empty());
}

}  // namespace
