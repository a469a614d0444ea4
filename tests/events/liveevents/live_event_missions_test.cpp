// A live event's missions from its content text: what unreadable or repeated content gives,
// the rewards each type grants (coins only for a whole number that fits), the saved progress
// the missions find, and the skin rules the event rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "events/liveevents/live_event_missions.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "tests/support/coin_flight_wallet.hpp"

namespace {

using yolkrise::LiveEventConfigParser;
using yolkrise::LiveEventMissionConfig;
using yolkrise::LiveEventMissionProgressData;
using yolkrise::LiveEventRewardType;

// Captures what the game logs while it lives.
struct LiveEventMissionsLog {
  // The sink's function captures this, so the object must stay where it was built while the sink
  // is registered. Each line arrives as a view and is copied into a string.
  LiveEventMissionsLog()
      : id(engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  // Runs before the members are destroyed, so the sink is gone before the vector it writes to.
  ~LiveEventMissionsLog() { engine::Log::RemoveSink(id); }
  std::vector<std::string> lines;
  // Must stay declared after the lines: members are built in that order, and registering the sink
  // already needs a vector it can write to.
  int id;
};

// Two coin rewards (type 1) alternate with two skin rewards (type 2), so filters and order can be
// told apart. Type 42 on mission "3" is one the game does not know.
constexpr const char* kLiveEventMissionsContent = R"({"ThemeID": "theme_snow", "Missions": [
  {"MissionDetailConfig": {"Identifier": "1", "MissionType": 1, "MissionRequirement": 50},
   "RewardDetailConfig": {"RewardType": 1, "RewardValue": "100"}},
  {"MissionDetailConfig": {"Identifier": "2", "MissionType": 5, "MissionRequirement": 20},
   "RewardDetailConfig": {"RewardType": 2, "RewardValue": "rule_snow_chick"}},
  {"MissionDetailConfig": {"Identifier": "3", "MissionType": 42, "MissionRequirement": 3},
   "RewardDetailConfig": {"RewardType": 1, "RewardValue": "250"}},
  {"MissionDetailConfig": {"Identifier": "4", "MissionType": 6, "MissionRequirement": 900},
   "RewardDetailConfig": {"RewardType": 2, "RewardValue": "rule_snow_duck"}}]})";

TEST(LiveEventContent, ReadableContentGivesItsMissionsAndThemeInOrder) {
  // The number is the event's ID. It is not in the content itself but serves to name the event in
  // log lines.
  const yolkrise::YolkriseLiveEventRewards read = LiveEventConfigParser::ReadContent(kLiveEventMissionsContent, 7);
  EXPECT_EQ(read.ThemeID, "theme_snow");
  ASSERT_EQ(read.Missions.size(), 4u);
  EXPECT_EQ(read.Missions[1].MissionDetailConfig.Identifier, "2");
  EXPECT_EQ(read.Missions[1].MissionDetailConfig.MissionRequirement, 20);
  // Missions 1 and 3 pay coins, so their "100" and "250" are left out. The skin rules of missions
  // 2 and 4 remain, in mission order.
  EXPECT_EQ(LiveEventConfigParser::SkinUnlockRewardsFromConfig(read.Missions),
            (std::vector<std::string>{"rule_snow_chick", "rule_snow_duck"}));
  EXPECT_TRUE(yolkrise::IsKnownLiveEventMissionType(read.Missions[0].MissionDetailConfig.MissionType));
  EXPECT_FALSE(yolkrise::IsKnownLiveEventMissionType(read.Missions[2].MissionDetailConfig.MissionType))
      << "an unknown type is kept but never progresses";
  // The key is looked up from the type number. A type without a description, such as 0, gives an
  // empty text and not an error.
  EXPECT_EQ(yolkrise::LiveEventMissionDescriptionKey(4), "unlockrule.reach_total_score");
  EXPECT_EQ(yolkrise::LiveEventMissionDescriptionKey(0), "");
}

TEST(LiveEventContent, UnreadableContentGivesNoMissionsAndOneLineNamingTheEvent) {
  // From top to bottom: empty text, broken JSON, a list instead of an object, Missions that is no
  // list, a type given as text, an identifier given as a number, and a theme given as a number.
  // The last shows that one wrong field outside the missions is enough to reject the content.
  const std::vector<std::string> contents{
      "",
      "not json {",
      R"([1, 2])",
      R"({"Missions": "many"})",
      R"({"Missions": [{"MissionDetailConfig": {"Identifier": "1", "MissionType": "eggs"}}]})",
      R"({"Missions": [{"MissionDetailConfig": {"Identifier": 1, "MissionType": 1}}]})",
      R"({"Missions": [], "ThemeID": 5})",
  };
  for (const std::string& content : contents) {
    // A new capture for each content, so the count of one line below belongs to that content
    // alone.
    LiveEventMissionsLog log;
    const yolkrise::YolkriseLiveEventRewards read = LiveEventConfigParser::ReadContent(content, 1234);
    EXPECT_TRUE(read.Missions.empty()) << content;
    EXPECT_TRUE(read.ThemeID.empty()) << content;
    ASSERT_EQ(log.lines.size(), 1u) << content;
    // The digits 1234 occur in none of the contents, so finding them means that the event's ID was
    // logged and not a piece of the text.
    EXPECT_NE(log.lines[0].find("1234"), std::string::npos) << log.lines[0];
  }
}

TEST(LiveEventContent, ARepeatedMissionIdentifierKeepsTheFirstAndSaysSo) {
  LiveEventMissionsLog log;
  // These missions have no reward part and the content has no theme, yet it is read: a field that
  // is absent is accepted, while one of the wrong type is not. The only line logged is the one
  // about the repeated identifier.
  const yolkrise::YolkriseLiveEventRewards read = LiveEventConfigParser::ReadContent(R"({"Missions": [
    {"MissionDetailConfig": {"Identifier": "1", "MissionType": 1, "MissionRequirement": 50}},
    {"MissionDetailConfig": {"Identifier": "1", "MissionType": 2, "MissionRequirement": 5}},
    {"MissionDetailConfig": {"Identifier": "1 ", "MissionType": 3, "MissionRequirement": 2}}]})", 9);
  ASSERT_EQ(read.Missions.size(), 2u) << "identifiers compare exactly: \"1 \" is another one";
  // A requirement of 50 belongs to the first entry; 5 here would mean that the repeated one had
  // replaced it.
  EXPECT_EQ(read.Missions[0].MissionDetailConfig.MissionRequirement, 50);
  EXPECT_EQ(read.Missions[1].MissionDetailConfig.Identifier, "1 ");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("\"1\""), std::string::npos) << log.lines[0];
}

TEST(LiveEventRewards, ACoinRewardPaysOnlyAWholeNumberAboveZeroThatFitsThirtyTwoBits) {
  struct Case {
    const char* value;
    std::int32_t coins;  // 0: nothing granted
  };
  // 2147483647 is the largest 32-bit signed value and still pays; one more pays nothing, and
  // neither does a number too long even for 64 bits. The whole text must be the number: "12abc" is
  // not read as 12, and a leading space is refused as well.
  const std::vector<Case> cases{
      {"250", 250}, {"1", 1}, {"2147483647", 2147483647}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"", 0},
      {"12abc", 0}, {" 12", 0}, {"2147483648", 0}, {"99999999999999999999", 0}, {"1.5", 0},
  };
  for (const Case& c : cases) {
    yolkrise::testing::CoinFlightWallet wallet;
    // The flag is static and a paying case leaves it set. Without this reset the "0" case, which
    // follows the payment of 2147483647, would find it still true.
    yolkrise::GameFlowManager::SetPendingCoinRewardAnimation(false);
    const auto reward = LiveEventConfigParser::RewardFromConfig({1, c.value});
    // Holds for unpayable values too: the type comes from the configuration, and the value is
    // judged only when the reward is consumed.
    EXPECT_EQ(reward->RewardType(), LiveEventRewardType::Coin);
    reward->ConsumeReward();
    EXPECT_EQ(wallet.coins, c.coins) << c.value;
    // A refused reward must leave no trace: no coins, the queue value still at -1, and no pending
    // animation in the game flow.
    EXPECT_EQ(wallet.animationQueue, c.coins > 0 ? 10 : -1) << c.value;
    EXPECT_EQ(yolkrise::GameFlowManager::PendingCoinRewardAnimation(), c.coins > 0) << c.value;
  }
}

TEST(LiveEventRewards, ASkinRewardGrantsNothingOnItsOwnAndAnyOtherTypeOnlyLogs) {
  yolkrise::testing::CoinFlightWallet wallet;
  // The value "100" would pay as a coin reward, so the zero in the wallet shows that the type
  // alone decides.
  const auto skin = LiveEventConfigParser::RewardFromConfig({2, "100"});
  EXPECT_EQ(skin->RewardType(), LiveEventRewardType::Skin);
  skin->ConsumeReward();
  EXPECT_EQ(wallet.coins, 0);
  // Numbers just around the two known types, and a negative one. They still give a reward object
  // that keeps its value, so callers need no null check for them.
  for (const std::int32_t type : {0, 3, -1}) {
    LiveEventMissionsLog log;
    const auto other = LiveEventConfigParser::RewardFromConfig({type, "100"});
    EXPECT_EQ(other->RewardType(), LiveEventRewardType::Unset);
    EXPECT_EQ(other->RewardValue(), "100");
    other->ConsumeReward();
    EXPECT_EQ(wallet.coins, 0);
    ASSERT_EQ(log.lines.size(), 1u);
    // Compared as a whole line, so its wording and spelling have to match the logged text exactly.
    EXPECT_EQ(log.lines[0], "LiveEventMissionBaseReward - ConsumeReward method should be overriden by subclass!");
  }
}

TEST(LiveEventMissionsFromConfig, EachMissionFindsTheFirstSavedEntryOfExactlyItsIdentifier) {
  const yolkrise::YolkriseLiveEventRewards read = LiveEventConfigParser::ReadContent(kLiveEventMissionsContent, 7);
  // Starting progress is made for all four missions, the one with the unknown type included:
  // nothing done yet, and the requirement copied from the configuration.
  std::vector<LiveEventMissionProgressData> fresh = LiveEventConfigParser::LiveEventMissionProgressDataFromConfig(read.Missions);
  ASSERT_EQ(fresh.size(), 4u);
  EXPECT_EQ(fresh[3].sIdentifier, "4");
  EXPECT_EQ(fresh[3].sCurrentProgress, 0);
  EXPECT_EQ(fresh[3].sRequiredProgress, 900);

  // Out of mission order on purpose. Mission "1" must find 49 of 50 and not the later 3 of 50,
  // mission "2" finds the entry at the front, "3 " matches nothing because of its space, and "9"
  // belongs to no mission.
  std::vector<LiveEventMissionProgressData> saved{{"2", 7, 20}, {"1", 49, 50}, {"1", 3, 50}, {"3 ", 1, 3}, {"9", 4, 4}};
  const std::vector<yolkrise::EventMission> missions = LiveEventConfigParser::LiveEventMissionsFromConfig(read.Missions, saved);
  ASSERT_EQ(missions.size(), 4u);
  // The missions point into the saved vector itself and hold no copies. That vector has to outlive
  // them and must not grow in between, as growing can move its elements.
  EXPECT_EQ(missions[0].ProgressObject(), &saved[1]);
  EXPECT_EQ(missions[1].ProgressObject(), &saved[0]);
  EXPECT_EQ(missions[2].ProgressObject(), nullptr) << "\"3 \" is not \"3\"";
  EXPECT_EQ(missions[3].ProgressObject(), nullptr);
  EXPECT_FALSE(missions[0].IsUnlocked);
  EXPECT_EQ(missions[1].Reward().RewardType(), LiveEventRewardType::Skin);
  EXPECT_EQ(missions[1].MissionType(), 5);

  LiveEventMissionProgressData& eggs = *missions[0].ProgressObject();
  EXPECT_FALSE(yolkrise::LiveEventMissionProgress::IsCompleted(eggs));
  // The saved entry stood at 49 of 50, so a single step reaches the requirement, and reaching it
  // exactly counts as completed.
  yolkrise::LiveEventMissionProgress::AddProgress(eggs, 1);
  EXPECT_TRUE(yolkrise::LiveEventMissionProgress::IsCompleted(eggs));
  // The last argument chooses between keeping the higher value, where 10 against 50 leaves 50, and
  // plain replacement, which the next call uses to bring the progress down to 10.
  yolkrise::LiveEventMissionProgress::SetProgress(eggs, 10, true);
  EXPECT_EQ(eggs.sCurrentProgress, 50) << "keeping the highest";
  yolkrise::LiveEventMissionProgress::SetProgress(eggs, 10, false);
  EXPECT_EQ(eggs.sCurrentProgress, 10);
  // 10 plus 2147483647 does not fit into 32 signed bits, so the sum stops at the largest value.
  yolkrise::LiveEventMissionProgress::AddProgress(eggs, 2147483647);
  EXPECT_EQ(eggs.sCurrentProgress, 2147483647) << "progress saturates instead of wrapping";
}

}  // namespace
