/*
 * Runs the logger inside the real start scene and checks what a launch, a pause, a resume and a
 * quit report, and to whom. Each test starts a game session with a function that registers a
 * session record and sets the Localytics country list, steps until the game scene, and then
 * pauses, resumes or ends it. Leaving a session's scope is the quit, and starting another over the
 * same record shows what the next launch makes of it. Tests of the country rule and of the advert
 * attributes use the same start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/shared_app_config.hpp"
#include "core/facades/in_app_product_definition.hpp"
#include "core/facades/location_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/monetisation/analytics/player_session_tracker.hpp"
#include "services/monetisation/analytics/session_count_utility.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/recorded_analytics.hpp"
#include "tests/support/scripted_ads.hpp"

namespace {

using yolkrise::testing::GameSession;
using yolkrise::testing::RecordedAnalytics;
using yolkrise::testing::RememberedAnalyticsGameData;
using Strings = std::vector<std::string>;
using LogManagerComponentState = yolkrise::LogManagerComponent::AdEventState;

// The order is part of the check, since the lists are compared element by element. A resume sends
// to Firebase first and so cannot use this constant.
const Strings kStartNetworks{"VrSessionLog", "Localytics", "Firebase"};
constexpr double kFirstSceneSeconds = 20.0;

// Starts the game over the remembered session record, with the player in a country whose
// events go to Localytics.
class LoggerStartSceneTest : public ::testing::Test {
 protected:
  // Returns the set-up instead of running it, so that the session can apply it as part of its own
  // start. Completing the location request matters: with it the Localytics flag is decided during
  // the start, without it the logger waits for the country. The list is captured as a pointer, so
  // pass a literal or text that outlives the session.
  std::function<void()> StartUp(const char* enabledCountries = "us,gb") {
    return [this, enabledCountries] {
      yolkrise::AnalyticsGameDataService::Register(&data);
      vantrel::online::LocationService::SetRequestCompleted(true);
      yolkrise::SharedAppConfig::LocalConfig()->GameConfig.LocalyticsCountriesEnabledEventLogging = enabledCountries;
    };
  }

  // Belongs to the fixture and not to a session, so it outlives each one and carries the session
  // count and the force-quit flag from one start to the next.
  RememberedAnalyticsGameData data;
};

TEST_F(LoggerStartSceneTest, AFreshInstallReportsItsFirstLaunchOnceAndEveryStartItsLaunch) {
  // Made before the session so that it catches events sent while the scene is still starting.
  const RecordedAnalytics first;
  {
    GameSession session(StartUp());
    ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
    session.Step(2);
    EXPECT_EQ(first.Networks("First_Launch"), kStartNetworks);
    EXPECT_EQ(first.Networks("App_Launch"), kStartNetworks);
    const auto launch = first.Events("App_Launch").at(0)["data"];
    EXPECT_EQ(launch["type"], "direct");
    EXPECT_GT(launch["time_sec"].get<double>(), 0.0);
    EXPECT_EQ(first.Events("First_Launch").at(0)["data"]["time_sec"], launch["time_sec"]);
    EXPECT_EQ(first.Events("App_Exit").size(), 0u);
    EXPECT_EQ(data.sessionCount, 1);
    EXPECT_EQ(yolkrise::SessionCountUtility::SessionCount(), 1);
    ASSERT_NE(yolkrise::SaveFileAccessor::LoginTracker(), nullptr);
    EXPECT_EQ(yolkrise::SaveFileAccessor::LoginTracker()->LoginCount, 1);  // the first login day
    // The default of -1 tells a flag that was never written from one written as 0.
    EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetInt("Localytics_Logging_Flag_Key", -1), 1);
  }
  // Made after the first session has ended, so the exit found below was sent by the second start
  // and not by the quit itself.
  const RecordedAnalytics second;
  {
    GameSession session(StartUp());
    ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
    session.Step(2);
    EXPECT_TRUE(second.Events("First_Launch").empty());
    EXPECT_EQ(second.Networks("App_Launch"), kStartNetworks);
    // The first session ended with a quit in the foreground: its one report, at this start.
    ASSERT_EQ(second.Networks("App_Exit"), kStartNetworks);
    EXPECT_EQ(second.Events("App_Exit")[0]["data"]["type"], "force_quit");
    EXPECT_EQ(data.sessionCount, 2);
  }
}

// The pause reports its own exit as "multitask". Because no resume follows, the next start reports
// the same session again as "force_quit" and then clears the flag.
TEST_F(LoggerStartSceneTest, APauseWithoutAResumeIsReportedAsAForceQuitAtTheNextStart) {
  double pausedSeconds = 0.0;
  {
    GameSession session(StartUp());
    ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
    session.StepSeconds(90.0);
    const RecordedAnalytics pause;
    session.World().SendApplicationPause(true);
    ASSERT_EQ(pause.Networks("App_Exit"), kStartNetworks);
    const auto exit = pause.Events("App_Exit")[0]["data"];
    EXPECT_EQ(exit["type"], "multitask");
    pausedSeconds = exit["time_sec"].get<double>();
    // More than the 90 seconds stepped, because the time taken to reach the game scene counts as
    // well.
    EXPECT_GT(pausedSeconds, 90.0);
  }
  const RecordedAnalytics next;
  GameSession session(StartUp());
  ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
  ASSERT_EQ(next.Networks("App_Exit"), kStartNetworks);
  const auto forceQuit = next.Events("App_Exit")[0]["data"];
  EXPECT_EQ(forceQuit["type"], "force_quit");
  // The time must be the one saved at the pause, not the new session's. The tolerance allows for
  // rounding when it is stored and read back.
  EXPECT_NEAR(forceQuit["time_sec"].get<double>(), pausedSeconds, 1e-3);
  EXPECT_FALSE(data.forceQuitFlagged);
}

// The minute decides who hears of a resume: after 59 seconds only Firebase, after 60.5 the other
// two as well. The session count goes up by one either way, and the flag set by the pause is
// cleared.
TEST_F(LoggerStartSceneTest, AResumeIsALaunchForFirebaseAndAfterAMinuteAwayForTheOthersToo) {
  GameSession session(StartUp());
  ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
  struct Case {
    double away;
    Strings networks;
  };
  for (const Case& c : {Case{59.0, {"Firebase"}}, Case{60.5, {"Firebase", "VrSessionLog", "Localytics"}}}) {
    const std::int32_t sessions = data.sessionCount;
    session.World().SendApplicationPause(true);
    session.StepSeconds(c.away);
    const RecordedAnalytics resume;
    session.World().SendApplicationPause(false);
    EXPECT_EQ(resume.Networks("App_Launch"), c.networks) << c.away;
    EXPECT_EQ(resume.Events("App_Launch").at(0)["data"]["type"], "multitask");
    EXPECT_EQ(data.sessionCount, sessions + 1);
    EXPECT_FALSE(data.forceQuitFlagged);
  }
  EXPECT_EQ(yolkrise::PlayerSessionTracker::SessionNumberOfDays(), 1);  // resumes on the same day
}

// An advert can send the game to the background, so this pause is not reported as the player
// leaving. The flag is saved all the same, so a quit during the advert can still be noticed at the
// next start. The recording stays open over the resume, which Firebase alone hears of.
TEST_F(LoggerStartSceneTest, APauseDuringAnAdvertSavesTheFlagButReportsNoExit) {
  GameSession session(StartUp());
  ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
  yolkrise::testing::ScriptedAds ads;
  ads.showingAd = true;
  const RecordedAnalytics pause;
  session.World().SendApplicationPause(true);
  EXPECT_TRUE(pause.Events("App_Exit").empty());
  EXPECT_TRUE(data.forceQuitFlagged);
  session.World().SendApplicationPause(false);
  EXPECT_EQ(pause.Networks("App_Launch"), (Strings{"Firebase"}));
}

// The player's country is us, as the default list turns the flag on and "gb," turns it off.
// App_Launch still reaches Localytics, but First_Launch does not.
TEST_F(LoggerStartSceneTest, ACountryOutsideTheListMutesLocalyticsButForTheLaunch) {
  const RecordedAnalytics recorded;
  GameSession session(StartUp("gb,"));
  ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
  session.Step(2);
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetInt("Localytics_Logging_Flag_Key", -1), 0);
  EXPECT_EQ(recorded.Networks("App_Launch"), kStartNetworks);
  EXPECT_EQ(recorded.Networks("First_Launch"), (Strings{"VrSessionLog", "Firebase"}));
}

TEST_F(LoggerStartSceneTest, ACountryNotKnownAtTheFirstStartDecidesTheFlagOnceWhenItArrives) {
  // Leaves out the completed location request that StartUp makes, so the game starts with the
  // country still unknown.
  GameSession session([this] {
    yolkrise::AnalyticsGameDataService::Register(&data);
    yolkrise::SharedAppConfig::LocalConfig()->GameConfig.LocalyticsCountriesEnabledEventLogging = "de";
  });
  ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
  using vantrel::runtime::PrefsWrapper;
  EXPECT_EQ(PrefsWrapper::GetInt("Localytics_Logging_Flag_Key", -1), 0);
  auto* logger = yolkrise::LogManagerComponent::SharedInstance();
  ASSERT_NE(logger, nullptr);
  EXPECT_TRUE(logger->IsCountryPending());
  // The location has to be set before the message, which carries no country itself. The first
  // answer, "de", is on the list and turns the flag from 0 to 1. The later "fr" is not on it but
  // changes nothing, because the decision is made once.
  vantrel::online::LocationFeature::SetCurrentLocation("de");
  vantrel::online::LocationReceivedMessage::NotifyObservers();
  EXPECT_EQ(PrefsWrapper::GetInt("Localytics_Logging_Flag_Key", -1), 1);
  vantrel::online::LocationFeature::SetCurrentLocation("fr");
  vantrel::online::LocationReceivedMessage::NotifyObservers();
  EXPECT_EQ(PrefsWrapper::GetInt("Localytics_Logging_Flag_Key", -1), 1);
}

TEST_F(LoggerStartSceneTest, TheAdvertAttributesReadTheSaveAsItIsNow) {
  GameSession session(StartUp());
  ASSERT_TRUE(session.StepUntilScene("GameScene", kFirstSceneSeconds));
  yolkrise::testing::ScriptedAds ads;
  ads.readiness = vantrel::ads::InterstitialReadiness::Ready;
  auto* logger = yolkrise::LogManagerComponent::SharedInstance();
  ASSERT_NE(logger, nullptr);
  const yolkrise::AdProviderInfo provider{"Mediation", 0.0, 1};
  using yolkrise::SaveFileAccessor;

  const RecordedAnalytics before;
  // Changed after the logger has started: a count copied at start-up would miss the 7.
  SaveFileAccessor::SaveWithChanges([](yolkrise::SaveFile& save) { save.AdImpressionData.TotalRVImpressions = 7; });
  logger->HandleRewardedVideo(&provider, LogManagerComponentState::Attempt, "revive", std::nullopt, std::nullopt);
  EXPECT_EQ(before.Events("LTV_Ad_Video").at(0)["data"]["count"], 7);
  logger->HandleGameEnd(1);
  EXPECT_EQ(before.Events("Game_Complete").at(0)["data"]["ad_ready"], "ready");

  // Bought the removal of adverts: exempt, unless rewarded adverts were switched back on.
  SaveFileAccessor::PurchaseProduct(vantrel::billing::InAppProductDefinition{"removeads", true});
  const RecordedAnalytics exempt;
  logger->HandleGameEnd(1);
  EXPECT_EQ(exempt.Events("Game_Complete").at(0)["data"]["ad_ready"], "exempt");
  EXPECT_EQ(exempt.Events("Game_Complete").at(0)["data"]["rv_ready_source"], "exempt");
  // Switching rewarded adverts back on lifts the exemption for them alone. The interstitial stays
  // "exempt" while the rewarded video is "ready" again. Each stage has its own recording, so
  // record 0 is that stage's game end.
  SaveFileAccessor::SettingsData()->RewardedAdsToggled = true;
  const RecordedAnalytics toggled;
  logger->HandleGameEnd(1);
  EXPECT_EQ(toggled.Events("Game_Complete").at(0)["data"]["ad_ready"], "exempt");
  EXPECT_EQ(toggled.Events("Game_Complete").at(0)["data"]["rv_ready"], "ready");
}

}  // namespace
