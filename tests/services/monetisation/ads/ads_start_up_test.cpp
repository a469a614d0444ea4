// The advert layer as the game starts it: the shipped providers, the banner's impressions in
// the save file, and what the start-up component leaves behind when it goes.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/startup/game_context.hpp"
#include "services/monetisation/ad_impression_counter.hpp"
#include "services/monetisation/ads/ads_manager_component.hpp"
#include "tests/services/monetisation/ads/policy_recorders.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/routine_host.hpp"

namespace {

// Runs whole game sessions to check the advert layer in place. This helper fetches the feature the
// running game registered, so the first test looks at the game's own providers, while the last one
// adds a feature and a component of its own that it can destroy. Each test first steps to the game
// scene, within 30 seconds.
std::shared_ptr<vantrel::ads::VantadsFeature> AdsFeature() {
  return yolkrise::GameContext::FindFeature<vantrel::ads::VantadsFeature>();
}

TEST(AdsStartUp, TheShippedProvidersLoadAndEachBannerImpressionCountsOnce) {
  // Declared before the game so that it already records during start-up and outlives the session.
  const yolkrise::testing::AdvertLog log;
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 30.0));
  game.StepSeconds(3.0);
  auto ads = AdsFeature();
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->RewardedVideoAdHandler()->Providers().size(), 1u);
  EXPECT_EQ(ads->InterstitialAdHandler()->Providers().size(), 1u);
  EXPECT_EQ(ads->BannerAdHandler()->Providers().size(), 2u);
  EXPECT_TRUE(vantrel::ads::AdsManager::IsRVAvailable());
  EXPECT_TRUE(vantrel::ads::AdsManager::IsInterstitialAvailable());
  EXPECT_TRUE(vantrel::ads::AdsManager::IsBannerAdActive());
  // Two banner providers are registered but one banner is delivered, so the save file and the
  // analytics both count 1.
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentSaveFile()->AdImpressionData.TotalBannerImpressions, 1);
  EXPECT_EQ(log.BannerImpressions(), 1);
}

TEST(AdsStartUp, TheSaveFilesCountersStopAtTheLargest32BitValue) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 30.0));
  auto& counters = yolkrise::SaveFileAccessor::CurrentSaveFile()->AdImpressionData;
  // One below the limit: the first count reaches 2147483647 and the second must leave it there, as
  // a signed overflow is undefined.
  counters.TotalRVImpressions = std::numeric_limits<std::int32_t>::max() - 1;
  yolkrise::CountInSaveFile(&yolkrise::AdImpressionData::TotalRVImpressions);
  yolkrise::CountInSaveFile(&yolkrise::AdImpressionData::TotalRVImpressions);
  EXPECT_EQ(counters.TotalRVImpressions, std::numeric_limits<std::int32_t>::max());
}

TEST(AdsStartUp, AConfigurationUpdateAfterTheComponentWentReachesNothingOfIt) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 30.0));
  auto feature = std::make_shared<vantrel::ads::VantadsFeature>();
  // The feature's routines run on an object apart from "Ads", so destroying that one later does
  // not take the feature's host with it.
  auto& host = game.World().CreateGameObject("Host").AddComponent<yolkrise::testing::RoutineHost>();
  feature->Init(host);
  auto& ads = game.World().CreateGameObject("Ads").AddComponent<yolkrise::AdsManagerComponent>();
  ads.SetFeature(feature);
  ads.StartRoutine(ads.InitialiseComponent());
  // One rewarded, one interstitial and two banner providers, present without a single step.
  ASSERT_EQ(feature->CachedProviderConfigs().size(), 4u);

  // While it lives, a configuration update rebuilds its providers.
  yolkrise::SharedAppConfig::LocalConfig()->VantAdsProviderBasic.clear();
  // Clearing the list does nothing by itself; the notification makes the component read the
  // configuration again.
  vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
  EXPECT_TRUE(feature->CachedProviderConfigs().empty());

  game.World().Destroy(&ads.GetGameObject());
  game.Step();
  EXPECT_FALSE(vantrel::ads::AdsManager::IsRVAvailable()) << "its policy is unregistered";
  vantrel::features::AppConfigUpdatedEvent::NotifyObservers();  // no observer of a gone component
}

}  // namespace
