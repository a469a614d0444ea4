// The skin a finished room wins and the queue of finished rooms the skin-unlock popup
// announces, in the running game's settings store and skin rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/interior_room_rewards.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/math/random.hpp"
#include "interior/rewards/interior_room_reward_utility.hpp"
#include "tests/interior/interior_session.hpp"

namespace {

using yolkrise::InteriorRoomRewardSkins;
using yolkrise::InteriorRoomRewardUtility;
using yolkrise::testing::EndedLiveEvents;

// Exercises the reward draw and the room queue against a started game, with both the current
// reward and the queue kept as text in the settings store. A test registers EndedLiveEvents to
// name the candidate skins, and the draw picks among those still locked. Finishing a room unlocks
// the current reward and appends the room's id to the queue. The events object has to outlive the
// draws that rely on it, since its destructor registers null.
class RoomRewards : public ::testing::Test, protected yolkrise::testing::InteriorSession {
 protected:
  static bool Unlocked(const std::string& ruleId) { return yolkrise::SkinUnlockRuleService::FindRuleWithID(ruleId)->IsUnlocked(); }
  // Returns the raw stored text, separators included, so the tests can check the exact format and
  // not just the parsed ids.
  static std::string QueueText() { return vantrel::SettingsStoreUtility::GetString(InteriorRoomRewardUtility::kRoomIdsForPopupDisplayKey, ""); }
};

TEST_F(RoomRewards, TheRewardIsDrawnAmongTheLockedSkinsOfEndedEventsAndDrawnAgainOnceWonElsewhere) {
  ASSERT_TRUE(started);
  // Both skins must start locked, or the draw below would have fewer candidates than the test
  // counts on.
  ASSERT_FALSE(Unlocked("player.owl"));
  ASSERT_FALSE(Unlocked("player.toucan"));
  EndedLiveEvents events({{"player.chicken", "player.owl", "player.toucan"}});  // the chicken is owned
  engine::Random::InitState(3);
  // The fixed seed makes the draws repeatable. Twenty of them make a wrongly eligible chicken hard
  // to miss: with an even draw among three it would stay unseen with a chance of about 0.0003.
  for (int draw = 0; draw < 20; ++draw) {
    InteriorRoomRewardSkins::SetRewardSkinForRoomCompletion();
    const std::string reward = vantrel::SettingsStoreUtility::GetString(InteriorRoomRewardSkins::kSkinRewardKey, "");
    EXPECT_TRUE(reward == "player.owl" || reward == "player.toucan") << reward;
  }
  InteriorRoomRewardSkins::SetCurrentSkinReward("player.owl");
  // Wins the owl outside the room flow while it is still the stored reward. The next read has to
  // notice this and draw again, and the toucan is then the sole candidate, so the result does not
  // depend on the seed.
  yolkrise::SkinUnlockRuleService::FindRuleWithID("player.owl")->UnlockPlayerSkin(false, false, true);
  EXPECT_EQ(InteriorRoomRewardSkins::CurrentSkinReward(), "player.toucan");
}

TEST_F(RoomRewards, NoLiveEventsNoLockedSkinOrAStoredRuleThatIsGoneGiveAnEmptyRewardTriedAgainAtEachRead) {
  ASSERT_TRUE(started);
  struct Case {
    const char* name;
    // nullopt stands for a manager with no list to give, which is distinct from a list whose skins
    // are all owned.
    std::optional<std::vector<std::string>> rules;
    const char* stored;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"no live-event feature", std::nullopt, "", ""},
      {"only owned skins", std::vector<std::string>{"player.chicken"}, "", ""},
      {"a stored rule that no longer exists", std::vector<std::string>{"player.robot"}, "player.gone", "player.robot"},
      {"blank stored text", std::vector<std::string>{"player.robot"}, "  ", "player.robot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one row, so its destructor unregisters it before the next row registers its own.
    EndedLiveEvents events(c.rules);
    InteriorRoomRewardSkins::SetCurrentSkinReward(c.stored);
    EXPECT_EQ(InteriorRoomRewardSkins::CurrentSkinReward(), c.expected);
  }
}

TEST_F(RoomRewards, AFinishedRoomUnlocksTheRewardAndQueuesTheRoomWhileAnEmptyRewardQueuesNothing) {
  ASSERT_TRUE(started);
  {
    // Without candidates the reward stays empty and room 1 is not queued. Had it been, the text
    // further down would read ",1,1,2".
    EndedLiveEvents none(std::nullopt);
    InteriorRoomRewardSkins::RewardSkinForRoomComplete(1);
    EXPECT_EQ(QueueText(), "");
  }
  EndedLiveEvents events({{"player.parrot", "player.robot"}});
  InteriorRoomRewardSkins::SetCurrentSkinReward("player.parrot");
  InteriorRoomRewardSkins::RewardSkinForRoomComplete(1);
  EXPECT_TRUE(Unlocked("player.parrot"));
  // With the parrot won, the robot is the one locked candidate left, so this draw has a certain
  // outcome.
  InteriorRoomRewardSkins::SetRewardSkinForRoomCompletion();
  EXPECT_EQ(InteriorRoomRewardSkins::CurrentSkinReward(), "player.robot");
  InteriorRoomRewardSkins::RewardSkinForRoomComplete(2);
  // An id is appended with a comma in front, so the text grows from "" to ",1" and then ",1,2".
  EXPECT_EQ(QueueText(), ",1,2");
  // Reading the next room leaves the queue as it is; the separate removal below is what moves it
  // on.
  EXPECT_EQ(InteriorRoomRewardUtility::NextRoomIdToDisplay(), 1);
  InteriorRoomRewardUtility::RemoveRoomIdToDisplay(1);
  EXPECT_EQ(QueueText(), ",2");
  EXPECT_EQ(InteriorRoomRewardUtility::NextRoomIdToDisplay(), 2);
}

TEST_F(RoomRewards, TheQueueDropsEmptyItemsRemovesEveryCopyAndAnswersNoRoomForTextThatIsNoNumber) {
  ASSERT_TRUE(started);
  struct Case {
    const char* stored;
    int next;
    std::vector<std::string> items;
  };
  // Only the first non-empty item decides the next room: ",x,4" gives -1 although 4 follows. The
  // whole item has to be a number, so "7a" is not read as 7.
  const std::vector<Case> cases = {
      {"", -1, {}}, {",1,2", 1, {"1", "2"}}, {",,3,,", 3, {"3"}}, {",x,4", -1, {"x", "4"}}, {",7a", -1, {"7a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    vantrel::SettingsStoreUtility::SetString(InteriorRoomRewardUtility::kRoomIdsForPopupDisplayKey, c.stored);
    EXPECT_EQ(InteriorRoomRewardUtility::NextRoomIdToDisplay(), c.next);
    EXPECT_EQ(InteriorRoomRewardUtility::CurrentRoomIdsToDisplay(), c.items);
  }
  vantrel::SettingsStoreUtility::SetString(InteriorRoomRewardUtility::kRoomIdsForPopupDisplayKey, "");
  InteriorRoomRewardUtility::AddRoomIdToDisplay(5);
  InteriorRoomRewardUtility::AddRoomIdToDisplay(5);
  EXPECT_EQ(QueueText(), ",5,5");
  InteriorRoomRewardUtility::RemoveRoomIdToDisplay(5);
  EXPECT_EQ(QueueText(), "");
  // The popup's reading does not let a broken item hold later rooms back.
  vantrel::SettingsStoreUtility::SetString(InteriorRoomRewardUtility::kRoomIdsForPopupDisplayKey, ",x,4");
  // Unlike NextRoomIdToDisplay, this call returns text and drops the unreadable "x" from the
  // stored queue. The 4 it returns stays queued.
  EXPECT_EQ(InteriorRoomRewardUtility::GetNextRoomIdToDisplay(), "4");
  EXPECT_EQ(QueueText(), ",4");
}

}  // namespace
