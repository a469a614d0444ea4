// The daily challenge as the whole game runs it (start scene, save, rule database and the
// "DAILY_CHALLENGE" daily reset), read through its facade: the skin played for, whether the
// challenge can start without an advert, the popup flag, and the reset's passing announced
// once on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/skinnable_object.hpp"
#include "engine/loop/world.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"
#include "events/challenges/daily_challenge_manager_component.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

using yolkrise::DailyChallengeUtility;
using yolkrise::testing::GameSession;

// 2026-03-10, a few seconds before the challenge's midnight reset (UTC).
const std::chrono::sys_seconds kDailyBeforeReset =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{23} + std::chrono::minutes{59} +
    std::chrono::seconds{58};

struct DailyClockPin {
  explicit DailyClockPin(std::chrono::sys_seconds at) {
    engine::WallClock::SetOverride(at);
    engine::LocalClock::SetUtcOffsetOverride(std::chrono::seconds{0});
  }
  ~DailyClockPin() {
    engine::WallClock::SetOverride(std::nullopt);
    engine::LocalClock::SetUtcOffsetOverride(std::nullopt);
  }
};

// A daily-challenge rule rewarding the skin, added to the game's rule database.
void DailyAddChallengeRule(const std::string& ruleId, const std::string& skinKey) {
  auto rule = std::make_shared<yolkrise::SkinUnlockRule>();
  rule->SetRuleID(ruleId);
  rule->RuleType = yolkrise::SkinUnlockRuleType::BeatDailyChallenge;
  auto skin = std::make_shared<vantrel::runtime::SkinnableObject>();
  skin->SetSkinKey(skinKey);
  rule->SetRewards({skin});
  yolkrise::SkinUnlockRuleService::AddRule(rule);
  yolkrise::SkinUnlockRuleService::GenerateSubBuckets();
}

TEST(DailyChallengeManager, WithoutAChallengeSkinNothingIsOfferedAndWithOneTheAdvertRuleDecides) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  EXPECT_FALSE(DailyChallengeUtility::IsDailyChallengeSkinAvailable());
  EXPECT_FALSE(DailyChallengeUtility::IsEnabled());
  EXPECT_EQ(DailyChallengeUtility::GetCurrentSkinKey(), "");
  EXPECT_TRUE(DailyChallengeUtility::NeedsAdsForChallenge());

  DailyAddChallengeRule("player.dailyrescue", "player.dailyrescue");
  yolkrise::SaveFileAccessor::BuddyRescueProgressionData()->CurrentDailyChallengeSkin = "player.dailyrescue";
  EXPECT_TRUE(DailyChallengeUtility::IsDailyChallengeSkinAvailable());
  EXPECT_EQ(DailyChallengeUtility::GetCurrentSkinKey(), "player.dailyrescue");
  EXPECT_FALSE(DailyChallengeUtility::IsEnabled()) << "no advert is loaded and one is needed";
  EXPECT_FALSE(DailyChallengeUtility::IsUnlockedAllSecretSkins()) << "the rule is neither owned nor lent";

  // Once adverts are removed, no advert is needed.
  yolkrise::SaveFileAccessor::CurrentSaveFile()->BoughtIAP.Products.push_back({"remove_ads", true});
  EXPECT_FALSE(DailyChallengeUtility::NeedsAdsForChallenge());
  EXPECT_TRUE(DailyChallengeUtility::IsEnabled());

  // The banner's threshold may start below zero.
  yolkrise::SaveFileAccessor::SkinProgressionData()->CurrentDailyBonusScorRequirement = 3000;
  yolkrise::SaveFileAccessor::SkinProgressionData()->CurrentDailyBonusScoreIncrement = 5000;
  EXPECT_EQ(DailyChallengeUtility::CurrentProgressMinInThreshold(), -2000);

  // A rule with a skin that was never there: no key, nothing thrown.
  yolkrise::SaveFileAccessor::BuddyRescueProgressionData()->CurrentDailyChallengeSkin = "player.notarule";
  EXPECT_EQ(DailyChallengeUtility::GetCurrentSkinKey(), "");
}

TEST(DailyChallengeManager, ThePopupFlagIsStoredAndKeptForTheNextStart) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  EXPECT_FALSE(DailyChallengeUtility::DidDisplayDailyChallengePopup());
  DailyChallengeUtility::HandleDailyChallengePopupDidDisplay(true);
  EXPECT_TRUE(DailyChallengeUtility::DidDisplayDailyChallengePopup());
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool("DidDisplayDailyChallenge", false));
}

TEST(DailyChallengeManager, AWriteBeforeStartUpStoresNothing) {
  yolkrise::testing::PersistentSandbox sandbox;
  engine::World world;
  auto& manager = world.CreateGameObject("Daily").AddComponent<yolkrise::DailyChallengeManagerComponent>();
  manager.HandleDailyChallengePopupDidDisplay(true);
  EXPECT_FALSE(manager.DidDisplayDailyChallengePopup());
  EXPECT_FALSE(vantrel::SettingsStoreUtility::GetBool("DidDisplayDailyChallenge", false));
  EXPECT_EQ(DailyChallengeUtility::TimerExpiredEvent(), nullptr) << "not registered before start-up";
}

TEST(DailyChallengeManager, TheTimerExpiresOnceEachTimeTheResetHourPasses) {
  DailyClockPin clock(kDailyBeforeReset);
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  ASSERT_NE(DailyChallengeUtility::TimerExpiredEvent(), nullptr);
  int expired = 0;
  DailyChallengeUtility::TimerExpiredEvent()->Add([&] { ++expired; });
  game.StepSeconds(0.5);
  EXPECT_EQ(expired, 0) << "before midnight";
  EXPECT_EQ(DailyChallengeUtility::TimeLeftBeforeResetInString(), "00:00:02");

  engine::WallClock::SetOverride(kDailyBeforeReset + std::chrono::seconds{3});
  game.StepSeconds(1.0);
  EXPECT_EQ(expired, 1) << "the reset passed";
  game.StepSeconds(1.0);
  EXPECT_EQ(expired, 1) << "once only";

  // A clock set back and forward again within the day announces nothing more.
  engine::WallClock::SetOverride(kDailyBeforeReset - std::chrono::hours{1});
  game.StepSeconds(0.5);
  engine::WallClock::SetOverride(kDailyBeforeReset + std::chrono::hours{2});
  game.StepSeconds(0.5);
  EXPECT_EQ(expired, 1);

  engine::WallClock::SetOverride(kDailyBeforeReset + std::chrono::hours{24} + std::chrono::seconds{3});
  game.StepSeconds(0.5);
  EXPECT_EQ(expired, 2) << "the next day's reset";
}

}  // namespace
