// The mediation's providers on the SDK stand-in and the virtual clock: the reload schedule,
// the forced reload after a long absence, the choice by priority, how a rewarded video ends
// (a late reward included), the timing of loads and shows, impressions, and banner units.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/monetisation/ads/ad_provider_factory.hpp"
#include "services/monetisation/ads/mopub_ad_providers.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"
#include "tests/services/monetisation/ads/ad_layer_rig.hpp"

namespace {

using engine::ads::Fill;
using vantrel::ads::AdProvider;
using vantrel::ads::AdResult;
using yolkrise::testing::AdLayerRig;

// Class names as a provider configuration carries them, one for a rewarded video and one for a
// banner.
constexpr const char* kMediatedRewarded = "MoPubRewardedAdProvider";
constexpr const char* kMediatedBanner = "MoPubBannerAdProvider";

// The rig with rewarded providers registered and loading; the wall clock pinned, so that
// absences and timings are whatever the test says.
struct MediationRig : AdLayerRig {
  // Fifty years of 365 days past the clock's epoch, so a default TimePoint lies far in the past
  // and cannot pass for a recent moment.
  engine::WallClock::TimePoint now = engine::WallClock::TimePoint{} + std::chrono::hours(24 * 365 * 50);

  // The clock is pinned before Init, so times the feature reads while starting are the test's own.
  // The configurations go in before loading starts, since they say what there is to load.
  explicit MediationRig(std::vector<vantrel::ads::VantadsProviderConfig> rewarded) {
    engine::WallClock::SetOverride(now);
    feature->Init(host);
    feature->UpdateProviderConfigs(rewarded);
    feature->StartLoadingRewardedVideoAds();
  }
  // The override is global and outlives the rig unless it is cleared, so a later test would run on
  // frozen time.
  ~MediationRig() { engine::WallClock::SetOverride(std::nullopt); }
  // Moves the wall clock and runs no frame. Stepping, in turn, leaves the wall clock where it is,
  // so a test that needs both time and frames calls both. The cast lets fractions such as 1.5
  // seconds through.
  void Advance(double seconds) {
    now += std::chrono::duration_cast<engine::WallClock::TimePoint::duration>(std::chrono::duration<double>(seconds));
    engine::WallClock::SetOverride(now);
  }
  // The index follows the order of the configuration list, not the priority. An index past the end
  // throws from at.
  AdProvider& Rewarded(std::size_t index = 0) { return *feature->RewardedVideoAdHandler()->Providers().at(index); }
};

// Collects what a show reports. The callbacks hold a pointer to this object, so it must stay in
// place, neither moved nor destroyed, for as long as a report may come.
struct ShowOutcome {
  std::vector<std::string> successes, failures, impressions;
  std::vector<double> revenues;
  vantrel::ads::AdResultCallback Success() {
    return [this](const AdResult& r) { successes.push_back(r.Info); };
  }
  vantrel::ads::AdResultCallback Failure() {
    return [this](const AdResult& r) { failures.push_back(r.Info); };
  }
  vantrel::ads::AdImpressionCallback Impression() {
    // Text and revenue are appended together, so equal indices in the two lists belong to one
    // impression.
    return [this](const std::string& text, double revenue, AdProvider*) {
      impressions.push_back(text);
      revenues.push_back(revenue);
    };
  }
};

TEST(MediationProviders, FailedLoadsWaitLongerEachTimeAndASuccessStartsTheScheduleAgain) {
  MediationRig rig({AdLayerRig::Provider("rv", kMediatedRewarded, 1, "unit-rv")});
  rig.Sdk().SetFill("unit-rv", Fill::NoFill);
  // Each load answers (no fill) a second after its request.
  std::vector<double> requests;
  double clock = 0.0;
  // The seven requests are expected near 0, 1, 4, 12, 44, 172 and 300 seconds. The limit of 400
  // ends the loop if they stop coming, and the size check below then fails.
  while (requests.size() < 7 && clock < 400.0) {
    rig.Step();
    clock += AdLayerRig::kFrame;
    // A request is noted at the end of the frame it went out in, so its time is late by up to a
    // frame. The tolerance of 0.1 below absorbs that.
    if (rig.Sdk().LoadRequests("unit-rv") > static_cast<int>(requests.size())) requests.push_back(clock);
  }
  ASSERT_EQ(requests.size(), 7u);
  EXPECT_LT(requests.front(), 0.1) << "the first request goes out at once";
  // Each wait counts from the last attempt to load before the failure came: the failure
  // itself while the step before was "at once" (tried every frame), else the request.
  struct Wait {
    double seconds;
    bool fromFailure;
  };
  // From 2 seconds on each wait is four times the last, up to 128, where it stays. Worked through:
  // the second request goes out near 1 and fails near 2, and 2 more seconds give 4. The third
  // counts from its request, so 4 + 8 = 12.
  const Wait waits[] = {{0, true}, {2, true}, {8, false}, {32, false}, {128, false}, {128, false}};
  for (std::size_t i = 0; i < 6; ++i) {
    const double failure = requests[i] + engine::ads::AdSdk::kDefaultLoadSeconds;
    EXPECT_NEAR(requests[i + 1] - (waits[i].fromFailure ? failure : requests[i]), waits[i].seconds, 0.1)
        << "after failure " << i + 1;
  }
  AdProvider& provider = rig.Rewarded();
  EXPECT_EQ(provider.AdReloadHandler.DelayIndex(), 5u);

  // The seventh request fills: the schedule starts over, and the next request goes out as
  // soon as the video is used up.
  rig.Sdk().SetFill("unit-rv", Fill::Fill);
  // The seventh request was already under way when the fill changed, and it still comes back
  // filled. One and a half seconds cover its load time of one second.
  rig.StepSeconds(1.5);
  ASSERT_TRUE(provider.IsReady());
  EXPECT_EQ(provider.AdReloadHandler.DelayIndex(), 0u);
  // Capturing starts after the failed loads, so the count below concerns the show alone.
  engine::LogCapture log;
  provider.Show(nullptr, nullptr, nullptr, nullptr);
  while (rig.Sdk().IsShowingAdvert()) rig.Step();
  rig.Step(2);
  // Seven requests from the schedule plus one after the show. Two frames are enough for it because
  // the schedule is back at its start.
  EXPECT_EQ(rig.Sdk().LoadRequests("unit-rv"), 8);
  EXPECT_EQ(log.Count("came while nothing waited"), 0) << "a show without callbacks still takes its reward";
}

// Checks both sides of the limit: 119 seconds away keep the loaded video, and exactly 120 already
// cause a reload. The shorter absence runs first and leaves its video in place for the longer one.
TEST(MediationProviders, OnlyAnAbsenceOfTheConfiguredLengthThrowsTheLoadedVideoAway) {
  MediationRig rig({AdLayerRig::Provider("rv", kMediatedRewarded, 1, "unit-rv")});
  rig.StepSeconds(2.0);
  AdProvider& provider = rig.Rewarded();
  ASSERT_TRUE(provider.IsReady());
  ASSERT_EQ(rig.Sdk().LoadRequests("unit-rv"), 1);
  struct Case {
    double away;
    int newRequests;
  };
  for (const Case& c : {Case{119.0, 0}, Case{120.0, 1}}) {
    SCOPED_TRACE(c.away);
    // The request count runs on across the cases, so each compares with its own starting value.
    const int before = rig.Sdk().LoadRequests("unit-rv");
    rig.feature->OnPause();
    EXPECT_TRUE(rig.Sdk().IsApplicationPaused());
    // Only the wall clock moves between pause and resume, as no frames run while the application
    // is away.
    rig.Advance(c.away);
    rig.feature->OnResume();
    EXPECT_FALSE(rig.Sdk().IsApplicationPaused());
    // Three frames let a forced request go out but are far too few for its answer. The two seconds
    // after the count allow for that.
    rig.Step(3);
    EXPECT_EQ(rig.Sdk().LoadRequests("unit-rv"), before + c.newRequests);
    rig.StepSeconds(2.0);
    EXPECT_TRUE(provider.IsReady());
  }
}

TEST(MediationProviders, TheBestReadyPriorityIsShownAndAPlacementTakesItsPriorityOrBetter) {
  // The lower priority is listed first on purpose: a choice by list order would give "two" and
  // fail the check for "one".
  MediationRig rig({AdLayerRig::Provider("two", kMediatedRewarded, 2, "unit-2"),
                    AdLayerRig::Provider("one", kMediatedRewarded, 1, "unit-1")});
  auto& manager = *rig.feature->RewardedVideoAdHandler();
  EXPECT_FALSE(manager.IsAdForPlacementReady(1, 1));
  rig.StepSeconds(2.0);
  ASSERT_TRUE(manager.IsAdAvailable());
  ASSERT_NE(manager.GetAvailableAd(), nullptr);
  EXPECT_EQ(manager.GetAvailableAd()->Identifier, "one");

  // Only the priority-1 video ready.
  rig.Sdk().Expire("unit-2");
  // Expiry leads to a new load, and with an ordinary fill the video would be back after a second.
  // Silence leaves that load unanswered, so unit-2 stays out for the rest of the test.
  rig.Sdk().SetFill("unit-2", Fill::Silence);
  rig.Step(2);
  ASSERT_FALSE(rig.Rewarded(0).IsReady());
  // Of the pairs tried here, (2, 1) and (1, 0) succeed, and in both the first number less the
  // second gives 1, the ready priority. The others give 2, -3 and -1 and are refused, so a second
  // number above the first finds nothing.
  EXPECT_TRUE(manager.IsAdForPlacementReady(2, 1));
  EXPECT_FALSE(manager.IsAdForPlacementReady(2, 0));
  EXPECT_FALSE(manager.IsAdForPlacementReady(2, 5));
  EXPECT_TRUE(manager.IsAdForPlacementReady(1, 0));
  EXPECT_FALSE(manager.IsAdForPlacementReady(0, 1));
}

// The reward decides the outcome, not the close. A close without a reward opens a short period in
// which the reward may still arrive, and only its end reports the failure. The delays of 0.5 and
// 1.5 seconds fall on either side of that period.
TEST(MediationProviders, ARewardedVideoPaysOnItsRewardEvenJustAfterTheCloseAndFailsWithoutOne) {
  struct Case {
    const char* name;
    std::optional<double> rewardAfterClose;  // none: before the close
    bool closedEarly;
    std::vector<std::string> successes, failures;
  };
  const std::string paid = "CoinsParse Amount = 1";
  const std::string unpaid = "Rewarded callback was not called";
  for (const Case& c : {Case{"reward then close", std::nullopt, false, {paid}, {}},
                        Case{"close then reward within the second", 0.5, false, {paid}, {}},
                        Case{"close then a reward too late", 1.5, false, {}, {unpaid}},
                        Case{"closed before the end", std::nullopt, true, {}, {unpaid}}}) {
    SCOPED_TRACE(c.name);
    MediationRig rig({AdLayerRig::Provider("rv", kMediatedRewarded, 1, "unit-rv")});
    // Set before the show starts. An empty value means the reward comes ahead of the close, and a
    // number is the delay after it in seconds.
    rig.Sdk().SetRewardAfterClose(c.rewardAfterClose);
    rig.StepSeconds(2.0);
    ShowOutcome outcome;
    rig.feature->ShowRewardedVideoAd(nullptr, outcome.Success(), outcome.Failure(), nullptr);
    // Closed one second into the video and looked at 0.9 seconds later: still inside the waiting
    // period, so a failure reported at the close itself would be caught here.
    if (c.closedEarly) {
      rig.StepSeconds(1.0);
      rig.Sdk().PressClose();
      rig.StepSeconds(0.9);
      EXPECT_TRUE(outcome.failures.empty()) << "a reward may still come";
    }
    // Ten seconds outlast the video, its close and the wait for a reward. The whole lists are
    // compared afterwards, so a second report for the same show would fail too.
    rig.StepSeconds(10.0);
    EXPECT_EQ(outcome.successes, c.successes);
    EXPECT_EQ(outcome.failures, c.failures);
  }
}

TEST(MediationProviders, AShowIsRefusedWithTheReasonAndTheVideoOnScreenKeepsItsCallbacks) {
  MediationRig rig({AdLayerRig::Provider("rv", kMediatedRewarded, 1, "unit-rv")});
  ShowOutcome unset;
  // Made straight from the factory and never handed to the feature, so nothing has initialised it.
  const auto standalone = vantrel::ads::AdProviderFactory().CreateAdProvider(
      AdLayerRig::Provider("alone", kMediatedRewarded, 1, "unit-alone"), rig.feature->SdkInitializer());
  ASSERT_TRUE(standalone);
  // A refusal reaches the failure callback before Show returns; no frame runs between the call and
  // the check.
  standalone->Show(nullptr, unset.Success(), unset.Failure(), nullptr);
  EXPECT_EQ(unset.failures, std::vector<std::string>{"Trying to show AdProvider not yet initialised"});
  AdProvider& provider = rig.Rewarded();
  ShowOutcome early;
  // This one is initialised, but its load has not been answered yet, so the reason differs from
  // the one above.
  provider.Show(nullptr, early.Success(), early.Failure(), nullptr);
  EXPECT_EQ(early.failures, std::vector<std::string>{"Trying to show unavailable AdProvider"});

  rig.StepSeconds(2.0);
  // Availability is tested ahead of the showing state. The "still showing" answer therefore
  // appears only while the SDK calls the unit ready during its own show; with the switch off
  // again, the same call gives "unavailable".
  rig.Sdk().SetReadyWhileShowing(true);
  ShowOutcome first, second;
  provider.Show(nullptr, first.Success(), first.Failure(), nullptr);
  rig.Step();
  provider.Show(nullptr, second.Success(), second.Failure(), nullptr);
  EXPECT_EQ(second.failures, std::vector<std::string>{"Trying to show AdProvider still showing"});
  rig.Sdk().SetReadyWhileShowing(false);
  provider.Show(nullptr, second.Success(), second.Failure(), nullptr);
  EXPECT_EQ(second.failures.back(), "Trying to show unavailable AdProvider");
  rig.StepSeconds(10.0);
  // A refused show must not replace the callbacks of the running one. Had it done so, the reward
  // would have landed in second.
  EXPECT_EQ(first.successes.size(), 1u) << "the video on screen ended as watched";
  EXPECT_TRUE(second.successes.empty());
}

// Both times are read from the pinned wall clock: fill time runs from request to loaded, wait time
// from loaded to shown. They stay at -1 until measured.
TEST(MediationProviders, LoadsAndShowsAreTimedAndImpressionsNameTheAdGroup) {
  MediationRig rig({AdLayerRig::Provider("rv", kMediatedRewarded, 1, "unit-rv")});
  AdProvider& provider = rig.Rewarded();
  // This name becomes the first half of the impression text checked at the end.
  provider.Name = "Mediation";
  EXPECT_EQ(provider.FillTimeElapsed, -1.0f);
  EXPECT_EQ(provider.WaitTimeElapsed, -1.0f);
  // The request has to be out before the clock moves, or the 1.5 seconds would fall before the
  // measurement starts.
  rig.Step(2);
  ASSERT_EQ(rig.Sdk().LoadRequests("unit-rv"), 1);
  rig.Advance(1.5);
  // These frames only bring the answer in. The wall clock stands still meanwhile, so the fill time
  // is 1.5 and not 3.
  rig.StepSeconds(1.5);
  ASSERT_TRUE(provider.IsReady());
  EXPECT_FLOAT_EQ(provider.FillTimeElapsed, 1.5f);
  EXPECT_EQ(provider.WaitTimeElapsed, -1.0f);
  // Four seconds pass between the fill and the show, and they alone make up the wait time.
  rig.Advance(4.0);
  ShowOutcome outcome;
  rig.Sdk().SetImpressionRevenue("unit-rv", std::nullopt);
  provider.Show(nullptr, outcome.Success(), outcome.Failure(), outcome.Impression());
  EXPECT_FLOAT_EQ(provider.WaitTimeElapsed, 4.0f);
  rig.StepSeconds(8.0);
  EXPECT_EQ(outcome.impressions, std::vector<std::string>{"Mediation - TestNetwork"});
  EXPECT_EQ(outcome.revenues, std::vector<double>{0.0}) << "an impression without revenue counts 0";
}

TEST(MediationProviders, AVideoThatFailsToPlayOrExpiresIsNoLongerReadyAndIsLoadedAgain) {
  MediationRig rig({AdLayerRig::Provider("rv", kMediatedRewarded, 1, "unit-rv")});
  rig.StepSeconds(2.0);
  AdProvider& provider = rig.Rewarded();
  ASSERT_TRUE(provider.IsReady());
  // Set on a video that is already loaded, so the show is accepted and fails while playing instead
  // of being refused as unavailable.
  rig.Sdk().SetPlayFailure("unit-rv", "video broken");
  ShowOutcome outcome;
  provider.Show(nullptr, outcome.Success(), outcome.Failure(), nullptr);
  EXPECT_EQ(outcome.failures, std::vector<std::string>{"video broken"});
  EXPECT_FALSE(provider.IsReady());
  rig.StepSeconds(2.0);
  ASSERT_TRUE(provider.IsReady());
  rig.Sdk().Expire("unit-rv");
  // Readiness drops with the expiry itself, without a frame in between.
  EXPECT_FALSE(provider.IsReady());
  rig.StepSeconds(2.0);
  EXPECT_TRUE(provider.IsReady());
  // One request at the start, one after the playback failure and one after the expiry.
  EXPECT_EQ(rig.Sdk().LoadRequests("unit-rv"), 3);
  EXPECT_TRUE(outcome.successes.empty());
}

TEST(MediationProviders, ReportsOfAnotherUnitLeaveAProviderAlone) {
  MediationRig rig({AdLayerRig::Provider("a", kMediatedRewarded, 1, "unit-a"),
                    AdLayerRig::Provider("b", kMediatedRewarded, 2, "unit-b")});
  rig.StepSeconds(2.0);
  ShowOutcome outcome;
  rig.Rewarded(0).Show(nullptr, outcome.Success(), outcome.Failure(), nullptr);
  // The second unit expires while the first one's video is on screen. If the first provider took
  // the report for its own, the running show would lose its success.
  rig.Sdk().Expire("unit-b");
  rig.Step();
  EXPECT_TRUE(rig.Sdk().IsShowingAdvert());
  rig.StepSeconds(8.0);
  EXPECT_EQ(outcome.successes.size(), 1u);
  EXPECT_TRUE(outcome.failures.empty());
}

// Registers two banner units and starts no loading, so the tests decide when each one loads.
struct BannerUnitsRig : AdLayerRig {
  BannerUnitsRig() {
    feature->Init(host);
    feature->UpdateProviderConfigs({Provider("A", kMediatedBanner, 1, "unit-a"), Provider("B", kMediatedBanner, 2, "unit-b")});
  }
  vantrel::ads::BannerAdProvider& Banner(std::size_t index) {
    // Casting to a reference throws std::bad_cast when the provider is no banner, so a wrong
    // configuration shows up here.
    return dynamic_cast<vantrel::ads::BannerAdProvider&>(*feature->BannerAdHandler()->Providers().at(index));
  }
};

TEST(MediationProviders, EachBannerUnitHearsOnlyItsOwnLoadsAndJoinsConsentWhenTheSdkStarts) {
  BannerUnitsRig rig;
  // Compares addresses and reads the manager's list on each call, so the same check serves before
  // and after the SDK start.
  const auto joined = [&](std::size_t i) {
    auto* consent = dynamic_cast<vantrel::IConsentAware*>(&rig.Banner(i));
    const auto& providers = vantrel::UserConsentManager::Providers();
    return std::find(providers.begin(), providers.end(), consent) != providers.end();
  };
  EXPECT_FALSE(joined(0)) << "not before the SDK started";
  rig.Step(2);
  EXPECT_TRUE(joined(0));
  EXPECT_TRUE(joined(1));
  rig.Banner(0).Load(nullptr, nullptr);
  rig.StepSeconds(2.0);
  ASSERT_TRUE(rig.Banner(0).IsReady());
  // A is already loaded when B is set to fail, so a failure reaching the wrong unit would show as
  // A losing its readiness.
  rig.Sdk().SetFill("unit-b", Fill::NoFill);
  std::vector<std::string> failures;
  rig.Banner(1).Load(nullptr, [&](const AdResult& r) { failures.push_back(r.Info); });
  rig.StepSeconds(2.0);
  EXPECT_EQ(failures, std::vector<std::string>{"no fill"});
  EXPECT_FALSE(rig.Banner(1).IsReady());
  EXPECT_TRUE(rig.Banner(0).IsReady()) << "B's failure leaves A ready";
}

TEST(MediationProviders, ABannerIsAskedForAtTheBottomCentreInTheDevicesSize) {
  struct Case {
    int width, height;
    float dpi;
    int bannerWidth, bannerHeight;
  };
  // At 480 dpi, 1080 x 1920 pixels are 360 x 640 units of 1/160 inch, and the small banner is
  // expected. At 264 dpi, 2048 x 1536 come to about 1241 x 931, and the large one is expected.
  for (const Case& c : {Case{1080, 1920, 480.0f, 320, 50}, Case{2048, 1536, 264.0f, 728, 90}}) {
    SCOPED_TRACE(c.width);
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetDpi(c.dpi);
    BannerUnitsRig rig;
    rig.Step(2);
    rig.Banner(0).Load(nullptr, nullptr);
    // The size is part of the request, so it can be read straight after Load without waiting for
    // the answer.
    EXPECT_EQ(rig.Sdk().BannerSizeOf("unit-a").width, c.bannerWidth);
    EXPECT_EQ(rig.Sdk().BannerSizeOf("unit-a").height, c.bannerHeight);
  }
  // Size and density are global and would otherwise carry over into later tests. The checks above
  // are EXPECTs, which do not return early, so this line is reached even when they fail.
  engine::Screen::Reset();
}

TEST(MediationProviders, ABannerTakenDownWhileLoadingStaysDownUntilAskedAgain) {
  BannerUnitsRig rig;
  rig.Step(2);
  std::vector<std::string> loaded;
  rig.Banner(0).Load([&](const AdResult&) { loaded.push_back("A"); }, nullptr);
  // No frame runs between the request and its removal, so the load is still open. Its later answer
  // must neither make the banner ready nor call the callback.
  rig.Banner(0).DestroyAd();
  rig.StepSeconds(2.0);
  EXPECT_FALSE(rig.Banner(0).IsReady());
  EXPECT_TRUE(loaded.empty());
  rig.Banner(0).Load([&](const AdResult&) { loaded.push_back("A"); }, nullptr);
  rig.StepSeconds(2.0);
  EXPECT_TRUE(rig.Banner(0).IsReady());
  // Exactly one entry: it belongs to the second request, and the first callback has not arrived
  // late.
  EXPECT_EQ(loaded, std::vector<std::string>{"A"});
}

}  // namespace
