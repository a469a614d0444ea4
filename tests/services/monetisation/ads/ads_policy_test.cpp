// The advert policy over the ad layer on the SDK stand-in: when interstitials come, the
// rewarded videos and their placements, the resume rule and its first-launch period.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/wall_clock.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "services/monetisation/ads/ads_policy.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/monetisation/analytics/rewarded_video_watch_counter.hpp"
#include "tests/services/monetisation/ads/ad_layer_rig.hpp"
#include "tests/services/monetisation/ads/policy_recorders.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/crosspromo/cross_promo_source.hpp"

namespace {

using namespace std::chrono_literals;
using yolkrise::AdsPolicy;
using yolkrise::testing::AdLayerRig;

struct PolicyRig : AdLayerRig {
  yolkrise::testing::TempDir dir;
  // Must stay below dir, whose path it needs. Members are destroyed in reverse order, so the store
  // also goes before the folder object does.
  engine::SettingsStore store{dir.Path() / "settings.json"};
  std::shared_ptr<yolkrise::SharedAppConfig> config = std::make_shared<yolkrise::SharedAppConfig>();
  // The advert layer reports to the analytics logger of its layer, here on recording networks.
  yolkrise::LogManagerComponent& logger = world.CreateGameObject("Analytics").AddComponent<yolkrise::LogManagerComponent>();
  // Both recorders stand above the policy, so they exist before it and outlive it.
  yolkrise::testing::AdvertLog log;
  yolkrise::testing::MusicRecorder music;
  AdsPolicy policy;
  // A fixed noon in whole seconds keeps the date rules independent of the machine's clock and lets
  // a stored moment be compared exactly.
  std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + 12h;

  PolicyRig() {
    engine::SettingsStore::Install(&store);
    vantrel::AppConfigHolder::SetConfig(config);
    engine::WallClock::SetOverride(now);
    logger.SetFeature(yolkrise::testing::MakeRecordingAnalyticsFeature());
    feature->Init(host);
    feature->UpdateProviderConfigs({Provider("int", "MoPubInterstitialAdProvider", 1, "int-unit"),
                                    Provider("rv", "MoPubRewardedAdProvider", 1, "rv-unit")});
    feature->StartLoadingInterstitialAds();
    feature->StartLoadingRewardedVideoAds();
    StepSeconds(1.0);  // the game clock moves off 0 before the policy starts
    // The flag picks the rule: true goes by the number of finished levels, false is the old system
    // of seconds and counted level begins.
    policy.Initialise(feature, true);
    // With the second before it, the loads get three seconds of game time. The tests rely on both
    // adverts being ready when the constructor ends.
    StepSeconds(2.0);
  }
  // The installed pointer is global, so it is cleared before the store member dies. Two rigs alive
  // together would share that one slot, and the first to go would leave the other without a store.
  ~PolicyRig() { engine::SettingsStore::Install(nullptr); }
  // A negative duration sets the clock back. The override and `now` move together, so a test can
  // compare a stored date with `now`.
  void Advance(std::chrono::system_clock::duration by) {
    now += by;
    engine::WallClock::SetOverride(now);
  }
  /// A level begin after a cleared level (without a save file the finished levels read 0,
  /// which the level-complete rule takes as a multiple); the advert (if any) plays out.
  bool BeginLevelAfter(int levelsFinished) {
    // The finished levels and the cleared flag must both be set before DidBeginLevel: without a
    // cleared level no interstitial is due.
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(levelsFinished);
    yolkrise::AnalyticsGameDataService::AnalyticsGameData().DidClearLevel = true;
    const bool shown = policy.DidBeginLevel();
    StepSeconds(8.0);
    return shown;
  }
};

TEST(AdsPolicy, TheFirstLevelBeginNeverGetsAnInterstitial) {
  PolicyRig rig;
  // Ready here proves that an advert is loaded and the level qualifies, so the refusal below can
  // only come from the skip of the first begin.
  ASSERT_EQ(rig.policy.ShouldShowInterstitial(1, true, false), AdsPolicy::InterstitialReadiness::Ready);
  EXPECT_FALSE(rig.BeginLevelAfter(1));
  EXPECT_EQ(rig.policy.GamesSinceLastInterstitial(), 0);
  EXPECT_TRUE(rig.BeginLevelAfter(1));
}

TEST(AdsPolicy, WithRequirementTenLevelsOneTenAndTwentyGetAnInterstitialAndElevenDoesNot) {
  PolicyRig rig;
  // 10 and 20 leave no remainder when divided by ten and 11 leaves 1. Level 1 is no multiple and
  // qualifies as a case of its own.
  for (const auto& [levels, shown] : std::vector<std::pair<int, bool>>{{1, true}, {10, true}, {11, false}, {20, true}})
    EXPECT_EQ(rig.policy.ShouldShowInterstitial(levels, true, false) == AdsPolicy::InterstitialReadiness::Ready, shown)
        << levels;
  EXPECT_EQ(rig.policy.ShouldShowInterstitial(10, false, false), AdsPolicy::InterstitialReadiness::ConditionsNotMet);

  // A level begin that is ready shows a "game_complete" interstitial with the music paused.
  rig.BeginLevelAfter(1);
  EXPECT_TRUE(rig.BeginLevelAfter(1));
  // A single line for two level begins: the skipped first one does not even report an attempt.
  EXPECT_EQ(rig.log.Lines(), std::vector<std::string>{"interstitial:attempt:game_complete:"});
  EXPECT_EQ(rig.music.paused, 1);
  EXPECT_EQ(rig.music.unpaused, 1);
  EXPECT_EQ(rig.policy.GamesSinceLastInterstitial(), 0);
}

TEST(AdsPolicy, ARequirementBelowOneWarnsAndCountsAsTen) {
  PolicyRig rig;
  rig.config->GameConfig.InterstitialLevelCompleteRequirement = 0;
  engine::LogCapture log;
  EXPECT_EQ(rig.policy.ShouldShowInterstitial(10, true, false), AdsPolicy::InterstitialReadiness::Ready);
  // Eleven tells a fallback of ten from one of one, under which each level would be a multiple and
  // this would be Ready.
  EXPECT_EQ(rig.policy.ShouldShowInterstitial(11, true, false), AdsPolicy::InterstitialReadiness::ConditionsNotMet);
  EXPECT_GE(log.Count("InterstitialLevelCompleteRequirement 0 is below 1"), 1);
}

// Counts the advert policy's questions for a promotion in place of an interstitial.
struct PolicyPromotionProbe final : vantrel::cross_promo::ICrossPromoSource {
  std::optional<vantrel::cross_promo::CrossPromoShown> TryShowPromo(vantrel::cross_promo::CrossPromoType) override {
    return std::nullopt;
  }
  bool IsPromoReady(vantrel::cross_promo::CrossPromoType type) override {
    // Questions about other promotion types get the same refusal but are not counted.
    if (type == vantrel::cross_promo::CrossPromoType::Interstitial) ++asked;
    return false;
  }
  bool CountShownAndAskToLog() override { return false; }
  void StopVideo() override {}
  void LogPromo(vantrel::cross_promo::CrossPromoType, std::string_view, const vantrel::cross_promo::CrossPromoShown&,
                bool) override {}
  int asked = 0;
};

TEST(AdsPolicy, ALevelDueAnInterstitialWithNoneLoadedAsksForTheGamesOwnPromotionInstead) {
  PolicyRig rig;
  // The interstitial loaded by the constructor can still be shown. The request that follows it
  // gets no answer, which leaves NoFill once the second begin below has used up the loaded one.
  rig.Sdk().SetFill("int-unit", engine::ads::Fill::Silence);  // the one loaded is the last
  rig.BeginLevelAfter(1);
  ASSERT_TRUE(rig.BeginLevelAfter(1));
  ASSERT_EQ(rig.policy.ShouldShowInterstitial(10, true, false), AdsPolicy::InterstitialReadiness::NoFill);
  PolicyPromotionProbe promotions;
  // The source is a pointer to a local, so it has to be unregistered before the test returns. An
  // ASSERT placed between the two calls could return early and leave it dangling.
  vantrel::cross_promo::CrossPromoSource::Register(&promotions);
  // Set directly, with DidBeginLevel called by hand, because BeginLevelAfter would turn the flag
  // back to true.
  yolkrise::AnalyticsGameDataService::AnalyticsGameData().DidClearLevel = false;
  EXPECT_FALSE(rig.policy.DidBeginLevel()) << "not due after a level that was not cleared";
  EXPECT_EQ(promotions.asked, 0);
  EXPECT_FALSE(rig.BeginLevelAfter(10)) << "due, and no promotion is ready either";
  EXPECT_EQ(promotions.asked, 1);
  vantrel::cross_promo::CrossPromoSource::Unregister(&promotions);
}

TEST(AdsPolicy, TheOldSystemIsReadyAfterThirtySecondsOrThreeLevelBegins) {
  {  // one world at a time
    PolicyRig rig;
    rig.policy.Initialise(rig.feature, false);
    // The constructor already ran 2 s after the first Initialise, so 31 s have passed since then.
    // That this is still too early shows the thirty seconds start again at the second Initialise.
    rig.StepSeconds(29.0);
    EXPECT_EQ(rig.policy.ShouldShowInterstitial(5, true, false), AdsPolicy::InterstitialReadiness::ConditionsNotMet)
        << "a level-complete rule does not count in the old system";
    for (int i = 0; i < 3; ++i) rig.policy.DidBeginLevel();  // the first is skipped and not counted
    EXPECT_EQ(rig.policy.GamesSinceLastInterstitial(), 2);
    // The fourth begin is the third counted one. No game time passes between the calls, so the
    // wait is still at 29 s and only the count can make the advert due.
    rig.policy.DidBeginLevel();
    EXPECT_TRUE(rig.policy.IsShowingAd()) << "three counted level begins";
  }

  PolicyRig later;
  later.policy.Initialise(later.feature, false);
  later.StepSeconds(31.0);
  // Neither a cleared level nor a counted begin is needed once the time has passed.
  EXPECT_EQ(later.policy.ShouldShowInterstitial(5, false, false), AdsPolicy::InterstitialReadiness::Ready);
}

TEST(AdsPolicy, NoResumeInterstitialWithinTheFirstDayAfterTheFirstLaunch) {
  PolicyRig rig;
  rig.policy.DidPause();
  rig.Advance(3h);
  rig.policy.DidResume();
  // The default is the opposite of the expected value, so the check passes only if false was
  // really stored. The later check for true uses false in the same way.
  EXPECT_FALSE(vantrel::SettingsStoreUtility::GetBool(AdsPolicy::kMultiTaskInitialTimeCompletedKey, true));
  EXPECT_FALSE(rig.policy.IsShowingAd());
  // 3 h and 22 h make 25 h since the first launch, just past the day.
  rig.Advance(22h);
  rig.policy.DidResume();
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(AdsPolicy::kMultiTaskInitialTimeCompletedKey, false));
}

TEST(AdsPolicy, AnUnreadableFirstLaunchMomentStartsAgainNow) {
  PolicyRig rig;
  vantrel::SettingsStoreUtility::SetString(AdsPolicy::kMultiTaskDateInitialKey, "yesterday-ish");
  engine::LogCapture log;
  // Thirty hours would end the first day if the old moment still counted. As the period starts
  // again at this resume, no time of it has passed and it stays uncompleted.
  rig.Advance(30h);
  rig.policy.DidResume();
  EXPECT_EQ(log.Count("is unreadable; it starts again now"), 1);
  EXPECT_EQ(vantrel::SettingsStoreUtility::GetDate(AdsPolicy::kMultiTaskDateInitialKey, {}), rig.now);
  EXPECT_FALSE(vantrel::SettingsStoreUtility::GetBool(AdsPolicy::kMultiTaskInitialTimeCompletedKey, true));
}

TEST(AdsPolicy, AClockSetBackAddsNoPlayTime) {
  PolicyRig rig;
  yolkrise::GameStateUtility::State = yolkrise::GameState::InGame;
  yolkrise::GameStateUtility::Type = yolkrise::GameType::Normal;
  rig.policy.DidStartLevel();
  // The level ends 100 s before it began, and that counts as 0 seconds, not as -100.
  rig.Advance(-100s);
  rig.policy.DidPlayerDie();
  EXPECT_EQ(rig.policy.LevelPlaySeconds(), 0);
  rig.policy.DidStartLevel();
  rig.Advance(40s);
  rig.policy.DidPlayerDie();
  EXPECT_EQ(rig.policy.LevelPlaySeconds(), 40);
  // The death under the turned-back clock still counts as a death; only its time is dropped.
  EXPECT_EQ(rig.policy.PlayerDeathCount(), 2);
}

TEST(AdsPolicy, ARewardedVideoWithNothingLoadedFailsAtOnceAndLeavesTheMusic) {
  // The plain advert rig is used here because PolicyRig would configure and load providers.
  AdLayerRig rig;
  yolkrise::testing::MusicRecorder music;
  AdsPolicy policy;
  rig.feature->Init(rig.host);
  policy.Initialise(rig.feature, true);
  int failures = 0;
  policy.ShowRV("revive", [] { FAIL() << "no reward without a video"; }, [&] { ++failures; }, "");
  // No step runs after ShowRV, so the failure has to arrive before the call returns.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(music.paused, 0);
}

TEST(AdsPolicy, SkipLevelSkipsTheNextInterstitialAndTheSkinStoreDoesNot) {
  for (const auto& [placement, skips] : std::vector<std::pair<std::string, bool>>{{"skin_store", false}, {"skip_level", true}}) {
    // A new rig for each placement, so that neither the skip flag nor the music counts carry over.
    PolicyRig rig;
    int rewards = 0;
    rig.policy.ShowRV(placement, [&] { ++rewards; }, nullptr, "");
    rig.StepSeconds(8.0);
    EXPECT_EQ(rewards, 1) << placement;
    EXPECT_EQ(rig.policy.SkipNextInterstitial(), skips) << placement;
    EXPECT_EQ(rig.music.paused, 1);
    EXPECT_EQ(rig.music.unpaused, 1);
  }
}

// Only a video watched to its reward counts towards the watch milestones: not one closed
// early, nor an interstitial shown in its place.
TEST(AdsPolicy, OnlyARewardedVideoWatchedToItsRewardCountsAsWatched) {
  PolicyRig rig;
  // Reset drops only what the counter holds in memory, and the next read comes from the settings
  // store. It must follow the rig, whose constructor installs an empty one.
  yolkrise::RewardedVideoWatchCounter::Reset();
  ASSERT_EQ(yolkrise::RewardedVideoWatchCounter::WatchCount(), 0);
  rig.policy.ShowRV("revive", nullptr, nullptr, "");
  rig.StepSeconds(1.0);
  rig.Sdk().PressClose();
  // Long enough for the second in which a late reward may still come to run out.
  rig.StepSeconds(8.0);
  EXPECT_EQ(yolkrise::RewardedVideoWatchCounter::WatchCount(), 0) << "closed early";
  rig.policy.ShowInterstitialForRV("revive", nullptr, nullptr);
  rig.StepSeconds(8.0);
  EXPECT_EQ(yolkrise::RewardedVideoWatchCounter::WatchCount(), 0) << "an interstitial";
  int rewards = 0;
  rig.policy.ShowRV("revive", [&] { ++rewards; }, nullptr, "");
  rig.StepSeconds(8.0);
  ASSERT_EQ(rewards, 1);
  EXPECT_EQ(yolkrise::RewardedVideoWatchCounter::WatchCount(), 1);
  yolkrise::RewardedVideoWatchCounter::Reset();
  EXPECT_EQ(yolkrise::RewardedVideoWatchCounter::WatchCount(), 1) << "kept in the settings store";
}

TEST(AdsPolicy, ARewardedVideoClosedEarlyFailsWithItsText) {
  PolicyRig rig;
  int rewards = 0, failures = 0;
  rig.policy.ShowRV("revive", [&] { ++rewards; }, [&] { ++failures; }, "piece-3");
  rig.StepSeconds(1.0);
  EXPECT_TRUE(rig.policy.IsShowingAd());
  rig.Sdk().PressClose();
  EXPECT_EQ(failures, 0) << "a reward may still come in the second after the close";
  // Just past the one-second wait for a late reward, after which the failure is final.
  rig.StepSeconds(1.1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(rig.policy.IsShowingAd());
  // The last field carries the reason for the failure; the "piece-3" given to ShowRV appears in
  // neither line.
  EXPECT_EQ(rig.log.Lines(),
            (std::vector<std::string>{"rv:attempt:revive:", "rv:fail:revive:Rewarded callback was not called"}));
}

TEST(AdsPolicy, EachShowEndsOnceWhenTheSdkReportsTwice) {
  PolicyRig rig;
  // The first report of an outcome uses up the waiting callbacks, so its repeat finds none and is
  // dropped with a log line. Without that the reward would be paid twice.
  rig.Sdk().SetDuplicateReports(true);
  engine::LogCapture log;
  int rewards = 0, failures = 0;
  rig.policy.ShowRV("rv_points", [&] { ++rewards; }, [&] { ++failures; }, "");
  rig.StepSeconds(8.0);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_GE(log.Count("came while nothing waited for it; dropped"), 1);
}

TEST(AdsPolicy, RemovingAdsSwitchesInterstitialsAndBannersOffButNotRewardedVideos) {
  PolicyRig rig;
  rig.policy.DisableAdsFromIAP();
  EXPECT_FALSE(rig.policy.IsInterstitialAvailable());
  EXPECT_TRUE(rig.policy.IsRVAvailable());
  EXPECT_TRUE(rig.policy.IsAdsAvailable());
  int failures = 0;
  rig.policy.ShowInterstitialForRV("game_complete", nullptr, [&] { ++failures; });
  // The caller still gets its answer, and without a step, although nothing can be shown.
  EXPECT_EQ(failures, 1);
}

}  // namespace
