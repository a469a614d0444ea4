// The banner's waterfall on the SDK stand-in: registration order, the fetch timeout, the
// retry after a walk of failures, refreshing, and impressions without an analytics logger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/error_logger.hpp"
#include "engine/log/log.hpp"
#include "tests/services/monetisation/ads/ad_layer_rig.hpp"

namespace {

using engine::ads::Fill;
using yolkrise::testing::AdLayerRig;

// Steps the banner manager through two providers, A and B, and checks which one is being fetched
// and which is on screen. The rig only registers them; no fetch starts before
// StartShowingBannerAds, so a test can first script each unit's fill, the refresh interval or the
// visibility. Fetching and Shown turn the manager's state into a name or "none", and StepSeconds
// moves it through timeouts, retries and refreshes.
constexpr const char* kBanner = "MoPubBannerAdProvider";

struct BannerRig : AdLayerRig {
  BannerRig() {
    feature->Init(host);
    // A has the lower priority, but banners walk in registration order.
    feature->UpdateProviderConfigs({Provider("A", kBanner, 2, "unit-a"), Provider("B", kBanner, 1, "unit-b")});
  }
  vantrel::ads::BannerAdManager& Banner() { return *feature->BannerAdHandler(); }
  std::string Fetching() {
    const auto* provider = Banner().CurrentlyFetchingProvider();
    return provider ? provider->Identifier : std::string("none");
  }
  std::string Shown() {
    const auto* banner = Banner().CurrentBanner();
    // Both conditions are needed: a banner that was delivered while hidden must read "none".
    return banner && feature->IsBannerAdActive() ? banner->Identifier : std::string("none");
  }
};

TEST(BannerAdManager, EachWalkAsksTheFirstRegisteredProviderFirst) {
  BannerRig rig;
  rig.feature->StartShowingBannerAds();
  EXPECT_EQ(rig.Fetching(), "A");
  rig.StepSeconds(2.0);
  EXPECT_EQ(rig.Shown(), "A");
}

TEST(BannerAdManager, AFetchThatNeverAnswersFailsAfterFifteenSecondsAndTheNextIsAsked) {
  BannerRig rig;
  engine::LogCapture log;
  rig.Sdk().SetFill("unit-a", Fill::Silence);
  rig.feature->StartShowingBannerAds();
  rig.StepSeconds(14.5);
  EXPECT_EQ(rig.Fetching(), "A");
  // 14.5 s is still inside the fifteen-second limit and 15.5 s is past it, so A fails here and B
  // is asked in the same walk.
  rig.StepSeconds(1.0);
  EXPECT_EQ(log.Count("Fetching Timed out"), 1);
  EXPECT_EQ(rig.Fetching(), "B");
  rig.StepSeconds(2.0);
  EXPECT_EQ(rig.Shown(), "B");
}

TEST(BannerAdManager, AWalkOfFailuresWaitsThirtySecondsBeforeStartingOver) {
  BannerRig rig;
  rig.Sdk().SetFill("unit-a", Fill::NoFill);
  rig.Sdk().SetFill("unit-b", Fill::NoFill);
  rig.feature->StartShowingBannerAds();
  rig.StepSeconds(3.0);
  EXPECT_EQ(rig.Fetching(), "none");
  rig.Sdk().SetFill("unit-a", Fill::Fill);
  // 29 s after the start the pause cannot be over, although A would now fill. After five more, at
  // 34 s, the new walk has begun and A has been delivered.
  rig.StepSeconds(26.0);
  EXPECT_EQ(rig.Fetching(), "none");
  EXPECT_EQ(rig.Shown(), "none");
  rig.StepSeconds(5.0);
  EXPECT_EQ(rig.Shown(), "A");
}

TEST(BannerAdManager, RefreshIntervals) {
  struct Case {
    int configured;
    int used;
    bool warned;
  };
  // Only -1 means no refreshing. Zero and other negatives such as -5 fall back to 30 seconds with
  // a warning, and 45 is taken as it is.
  for (const Case& c : {Case{-1, vantrel::ads::BannerAdManager::kNoRefresh, false}, Case{0, 30, true},
                        Case{-5, 30, true}, Case{45, 45, false}}) {
    BannerRig rig;
    engine::LogCapture log;
    rig.feature->SetBannerAdRefereshInterval(c.configured);
    EXPECT_EQ(rig.Banner().RefreshIntervalSeconds, c.used) << c.configured;
    EXPECT_EQ(log.Count("would fetch a banner every frame"), c.warned ? 1 : 0) << c.configured;
  }
}

TEST(BannerAdManager, WithoutRefreshingTheDeliveredBannerStays) {
  BannerRig rig;
  rig.feature->SetBannerAdRefereshInterval(-1);
  rig.feature->StartShowingBannerAds();
  rig.StepSeconds(2.0);
  rig.Sdk().SetFill("unit-a", Fill::NoFill);  // a refetch would lose it
  // Four times the 30-second fallback interval, so a refresh still running would have shown
  // itself.
  rig.StepSeconds(120.0);
  EXPECT_EQ(rig.Shown(), "A");
  EXPECT_EQ(rig.Fetching(), "none");
}

TEST(BannerAdManager, ABannerDeliveredWhileHiddenShowsWhenToggledVisibleAndStopsWhenDisabled) {
  BannerRig rig;
  rig.feature->ToggleBannerAdVisiblity(false);
  rig.feature->StartShowingBannerAds();
  rig.StepSeconds(2.0);
  EXPECT_EQ(rig.Shown(), "none");
  rig.feature->ToggleBannerAdVisiblity(true);
  // No step in between: the banner was already delivered, and making it visible needs no new
  // fetch.
  EXPECT_EQ(rig.Shown(), "A");
  rig.feature->DisableAds(vantrel::ads::AdFormat::Banner);
  EXPECT_FALSE(rig.feature->IsBannerAdActive());
  EXPECT_FALSE(rig.Sdk().IsBannerShown("unit-a"));
}

struct RecordedErrors : vantrel::analytics::IErrorLogger {
  std::vector<std::string> errors;
  void LogError(const std::string& error, std::map<std::string, std::string>*) override { errors.push_back(error); }
};

TEST(BannerAdManager, AnImpressionWithoutAnAnalyticsLoggerGoesToTheErrorLog) {
  BannerRig rig;
  RecordedErrors errors;
  vantrel::analytics::ErrorLogger::Register(&errors);
  rig.feature->StartShowingBannerAds();
  // Time for one delivery, so exactly one error is expected. This rig sets up no analytics logger.
  rig.StepSeconds(2.0);
  EXPECT_EQ(errors.errors, std::vector<std::string>{"Log manager is null when attempting to log banner ad success"});
}

}  // namespace
