/*
 * Drives the analytics logger's handlers directly, without starting the game, and checks which
 * networks receive each event and what its data says. The fixture puts a configuration in the
 * shared holder and adds a logger to its own world, and the logger sends through a recording
 * feature. A test calls a handler, or a static facade in front of it, and reads the lines back
 * from the shared recorder. One call leaves one record per network, so the position of a record
 * depends on how many networks the event goes to. Game type, run data, step counters and
 * registered services are static state outside the fixture, which tests set before they call the
 * logger.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <utility>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/facades/games_completed_milestone_utility.hpp"
#include "economy/timed/local_notification_service.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/observing/observer_hub.hpp"
#include "engine/analytics/analytics_event_recorder.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "core/facades/analytics_event_factory.hpp"
#include "services/monetisation/analytics/analytics_attributes_builder.hpp"
#include "services/monetisation/analytics/games_completed_milestone_logging_manager_component.hpp"
#include "services/monetisation/analytics/install_referrer_tracker.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/monetisation/analytics/rewarded_video_watch_counter.hpp"
#include "services/monetisation/purchases/purchase_messages.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/recorded_analytics.hpp"
#include "tests/support/scripted_ads.hpp"

namespace {

using yolkrise::AdProviderInfo;
using yolkrise::LogManagerComponent;
using yolkrise::testing::RecordedAnalytics;
using State = LogManagerComponent::AdEventState;
using Strings = std::vector<std::string>;
using Json = RecordedAnalytics::Json;

const Strings kSet11{"VrSessionLog", "Localytics", "Firebase"};

// A logger on its own object, its events going to the recording networks.
class LoggerHandlersTest : public ::testing::Test {
 protected:
  // The configuration goes into the holder before the logger is added, so a logger never comes up
  // in these tests without one. The test keeps its own shared pointer to the same object, which
  // lets it change a switch in the middle and have the next handler call see the change.
  void SetUp() override {
    vantrel::AppConfigHolder::SetConfig(config);
    logger = &AddLogger();
  }
  // Clears the static holder while the fixture's members still exist, so the configuration of one
  // test is not left there for the next.
  void TearDown() override { vantrel::AppConfigHolder::SetConfig(nullptr); }

  // Puts every logger on a new object of its own and gives it the recording feature at once,
  // before a handler can run. A second call does not remove the first logger; both live in the
  // world, and the newer one becomes the shared instance.
  LogManagerComponent& AddLogger() {
    auto& added = world.CreateGameObject("Analytics").AddComponent<LogManagerComponent>();
    added.SetFeature(feature);
    return added;
  }
  // The index counts records, not handler calls. For an event sent to three networks, records 0 to
  // 2 belong to the first call and record 3 opens the second. Asking for a record that was not
  // sent throws from at(), which fails the test instead of reading past the end.
  Json Data(const std::string& name, std::size_t index = 0) const { return recorded.Events(name).at(index)["data"]; }

  // Members are destroyed in reverse order, so the sandbox, declared first, outlasts the world and
  // the components in it. Keep it first: whatever the world does while it is torn down still
  // happens inside the sandbox.
  yolkrise::testing::PersistentSandbox sandbox;
  engine::World world;
  std::shared_ptr<yolkrise::SharedAppConfig> config = std::make_shared<yolkrise::SharedAppConfig>();
  std::shared_ptr<vantrel::analytics::AnalyticsFeature> feature = yolkrise::testing::MakeRecordingAnalyticsFeature();
  // Not owned: the world owns the component. The pointer dangles once a test destroys the logger's
  // object.
  LogManagerComponent* logger = nullptr;
  // Built before SetUp runs, so it also sees what the logger sends while it is being added. Tests
  // that want only the events of one step make another recording at that point.
  RecordedAnalytics recorded;
};

// Readiness and skin are added only when the source names the end of a level, compared without
// regard to case: "GAME_COMPLETE" and "game_complete" both count, "death" does not. Revenue is
// sent in thousandths, so 0.5 becomes 500. The fill time of 1.5 goes out as text, while the
// negative wait time means not measured and becomes "Unspecified".
TEST_F(LoggerHandlersTest, AnAdvertAtTheLevelEndCarriesTheReadinessAndTheSkin) {
  const AdProviderInfo provider{"Mediation", 0.5, 1, 1.5f, -1.0f};
  struct Case {
    const char* source;
    bool levelEnd;
  };
  for (const Case c : {Case{"GAME_COMPLETE", true}, Case{"game_complete", true}, Case{"death", false}}) {
    // A new recording for each case, so that record 0 is this case's event and not the first one
    // of the test.
    const RecordedAnalytics mark;
    logger->HandleInterstitialAd(&provider, State::Attempt, c.source, std::nullopt);
    const auto events = mark.Events("LTV_Ad_Interstitial");
    ASSERT_EQ(events.size(), 3u) << c.source;
    const Json& data = events[0]["data"];
    EXPECT_EQ(data.contains("ad_ready"), c.levelEnd) << c.source;
    EXPECT_EQ(data.contains("ad_ready_source"), c.levelEnd) << c.source;
    EXPECT_EQ(data.contains("skin_id"), c.levelEnd) << c.source;
    EXPECT_EQ(data["state"], "attempt");
    EXPECT_EQ(data["value"], 500.0);
    EXPECT_EQ(data["waterfall_source"], "waterfall");
    EXPECT_EQ(data["ad_fill_time"], "1.5");
    EXPECT_EQ(data["ad_wait_time"], "Unspecified");
  }
  // Neither call may add a record. The three cases above sent three records each, so the
  // interstitial total must stay at 9, and the rewarded impression whose first argument is empty
  // must leave no video event.
  logger->HandleInterstitialAd(nullptr, State::Fail, "death", "gone");  // no provider: nothing
  logger->HandleRewardedAdImpressionEvent(std::nullopt, 1.0, "revive", &provider, "piece");
  EXPECT_EQ(recorded.Events("LTV_Ad_Interstitial").size(), 9u);
  EXPECT_TRUE(recorded.Events("LTV_Ad_Video").empty());
}

// The waterfall and backfill flags matter for the interstitial only when its readiness is Ready.
// The second row has both flags set and still reports "not met" for the state and the source. With
// Ready, the pair picks the source: false and true give "backfill_ready", true and true give
// "both_ready".
TEST_F(LoggerHandlersTest, TheReadinessComesFromTheAdvertLayer) {
  yolkrise::testing::ScriptedAds ads;
  using vantrel::ads::InterstitialReadiness;
  struct Case {
    InterstitialReadiness readiness;
    bool waterfall;
    bool backfill;
    const char* ready;
    const char* source;
  };
  const Case cases[] = {
      {InterstitialReadiness::NoFill, false, false, "no fill", "no fill"},
      {InterstitialReadiness::ConditionsNotMet, true, true, "not met", "not met"},
      {InterstitialReadiness::Unknown, true, true, "unknown", "unknown"},
      {InterstitialReadiness::Ready, false, true, "ready", "backfill_ready"},
      {InterstitialReadiness::Ready, true, true, "ready", "both_ready"},
      {InterstitialReadiness::Ready, true, false, "ready", "waterfall_ready"},
  };
  for (const Case& c : cases) {
    ads.readiness = c.readiness;
    ads.waterfallReady = c.waterfall;
    ads.backfillReady = c.backfill;
    const RecordedAnalytics mark;
    logger->HandleGameEnd(1);
    const Json data = mark.Events("Game_Complete").at(0)["data"];
    EXPECT_EQ(data["ad_ready"], c.ready);
    EXPECT_EQ(data["ad_ready_source"], c.source);
    EXPECT_EQ(data["rv_ready"], "ready");  // the scripted layer has a rewarded video
    // The rewarded video uses the same two flags but not the interstitial's readiness, so its
    // source is worked out from the flags in every row, even where the interstitial has no fill.
    EXPECT_EQ(data["rv_ready_source"], yolkrise::AnalyticsAttributesBuilder::ReadySourceName(c.waterfall, c.backfill));
  }
}

// The screen is read when the impression is handled, so changing it between two equal calls
// changes the source. Each call sends three records: 0 is the first impression, with the Gameplay
// screen, and 3 is the second, where an unset screen becomes "unknown".
TEST_F(LoggerHandlersTest, ABannerNamesTheScreenShownWhateverTheSource) {
  yolkrise::AnalyticsGameDataService::SetCurrentScreen(yolkrise::UIType::Gameplay);
  logger->HandleBannerAdImpressionEvent("Mediation", 0.5, 2);
  yolkrise::AnalyticsGameDataService::SetCurrentScreen(yolkrise::UIType::Unset);
  logger->HandleBannerAdImpressionEvent("Mediation", 0.5, 2);
  EXPECT_EQ(Data("LTV_Ad_Banner", 0)["source"], "Gameplay");
  EXPECT_EQ(Data("LTV_Ad_Banner", 0)["waterfall_source"], "backfill");
  EXPECT_EQ(Data("LTV_Ad_Banner", 3)["source"], "unknown");
}

// The SDK reports an impression's revenue; one that is not a number, endless or below zero is
// sent as none, so that no report summed from the events turns into nonsense.
TEST_F(LoggerHandlersTest, AnImpressionRevenueThatIsNotANumberOrBelowZeroIsSentAsNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double endless = std::numeric_limits<double>::infinity();
  // The last pair is finite and positive but still has to become 0: 1e307 times 1000 is 1e310,
  // beyond the largest double of about 1.8e308, so the scaled value would be infinite. A check on
  // the unscaled revenue alone would let it through.
  const std::vector<std::pair<double, double>> cases = {{0.5, 500.0}, {nan, 0.0}, {endless, 0.0}, {-2.0, 0.0}, {1e307, 0.0}};
  for (std::size_t i = 0; i < cases.size(); ++i) logger->HandleBannerAdImpressionEvent("Mediation", cases[i].first, 2);
  // Three networks receive each banner, so impression i begins at record i * 3; the pair with
  // -2.0, for example, is read from record 9.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(Data("LTV_Ad_Banner", i * 3)["value"], cases[i].second) << cases[i].first;
}

// A source made only of spaces is treated as missing and its key is left out, not sent blank. The
// sub type is looked for in two records: Localytics must not have it, VrSessionLog must.
TEST_F(LoggerHandlersTest, ACrossPromotionLeavesOutABlankSourceAndTellsTheMakersLogTheInterval) {
  logger->HandleCrossPromo("TitleScreen", "show", "Other Game", "  ", true);
  const auto events = recorded.Events("Cross_Promo");
  // Stops the test unless all five networks answered in this order, because the checks below pick
  // records by position: 0 is Localytics and 4 is VrSessionLog.
  ASSERT_EQ(recorded.Networks("Cross_Promo"), (Strings{"Localytics", "Tenjin", "Firebase", "Facebook", "VrSessionLog"}));
  EXPECT_FALSE(events[0]["data"].contains("source"));
  EXPECT_FALSE(events[0]["data"].contains("sub_type"));
  EXPECT_EQ(events[4]["data"]["sub_type"], "5");
  EXPECT_EQ(events[4]["data"]["game"], "Other Game");
}

// A show by name is reported before it is tried: with no popup manager nothing shows, and the
// popups the analytics count are reported all the same.
TEST_F(LoggerHandlersTest, APopupShownByNameIsReportedOnlyWhenItIsOneTheAnalyticsCount) {
  struct Case {
    const char* popup;
    const char* reportedAs;  // none: not reported
  };
  // Reported names come from a fixed mapping and not from a rule on the popup's name: "AboutUs"
  // becomes "about_popup", but "SlotMachine" becomes plain "slot_machine". The last two rows must
  // send nothing. "Settings" is not counted, and "rateme" shows that the match is case sensitive.
  const Case cases[] = {
      {"SecretSkin", "secret_skin_popup"},    {"AboutUs", "about_popup"},
      {"RateMe", "rate_popup"},               {"LiveEventFreeGame", "live_event_free_event"},
      {"SlotMachine", "slot_machine"},        {"LimitedRVSkin", "limited_rv_skin_popup"},
      {"Settings", nullptr},                  {"rateme", nullptr},
  };
  for (const Case& c : cases) {
    const RecordedAnalytics mark;
    yolkrise::PopupService::ShowPopupWithName(c.popup);
    const auto events = mark.Events("UI_Popup");
    if (!c.reportedAs) {
      EXPECT_TRUE(events.empty()) << c.popup;
      continue;
    }
    // Without this check the loop below would pass on an empty list, and a popup that was never
    // reported would go unnoticed.
    ASSERT_FALSE(events.empty()) << c.popup;
    for (const Json& event : events) {
      EXPECT_EQ(event["data"]["type"], c.reportedAs) << c.popup;
      EXPECT_EQ(event["data"]["player_choice"], "popup_show") << c.popup;
    }
  }
}

// Stands for a launch from a local notification that is not a repeating one. Its name is what the
// launch event must carry as its type.
class LapsedUserIntent final : public yolkrise::ILastNotificationIntent {
 public:
  std::string GetLastLocalNotificationIntent() const override { return "FourDays_Notification"; }
  bool IsLastNotificationRepeat() const override { return false; }
};

// A return from multitasking puts "multitask_" before the notification's name, and a cold launch
// uses the name alone. The return goes to Firebase only and takes one record; each launch takes
// three. Hence record 0 is the return, 1 the launch with the notification and 4 the launch without
// it.
TEST_F(LoggerHandlersTest, ALapsedUserNotificationNamesTheLaunch) {
  LapsedUserIntent intent;
  yolkrise::LocalNotificationService::Register(&intent);
  logger->HandleAppLaunchFromMultitask(false);
  logger->HandleAppLaunch(1.0f);
  // Taking the intent away lets the next launch fall back to "direct". It also has to happen
  // before the local object goes out of scope, since the service was given its address.
  yolkrise::LocalNotificationService::Register(nullptr);
  logger->HandleAppLaunch(1.0f);
  EXPECT_EQ(recorded.Networks("App_Launch"), (Strings{"Firebase", "VrSessionLog", "Localytics", "Firebase",
                                                      "VrSessionLog", "Localytics", "Firebase"}));
  EXPECT_EQ(Data("App_Launch", 0)["type"], "multitask_FourDays_Notification");
  EXPECT_EQ(Data("App_Launch", 1)["type"], "FourDays_Notification");
  EXPECT_EQ(Data("App_Launch", 4)["type"], "direct");
}

// The game type says live event, but no live event is registered, so the step's name cannot be
// built. The events must still go out, without the key. The warning is counted before the game's
// end is handled, so the count of one covers the start alone.
TEST_F(LoggerHandlersTest, ALiveEventGameWithoutALiveEventLeavesOutItsStepWithOneWarning) {
  yolkrise::GameStateUtility::Type = yolkrise::GameType::LiveEventChallenge;
  engine::LogCapture log;
  logger->HandleGameStart();
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 1);
  logger->HandleGameEnd(static_cast<std::int32_t>(yolkrise::GameType::LiveEventChallenge));
  // The game type is static and would carry over into later tests if it were not put back.
  yolkrise::GameStateUtility::Type = yolkrise::GameType::Unset;
  EXPECT_FALSE(Data("Game_Start").contains("current_step"));
  EXPECT_FALSE(Data("Game_Complete").contains("current_step"));
  EXPECT_EQ(vantrel::analytics::AnalyticsEventFactory::CurrentLiveOpsStepName(), "");
}

// Only a product listed in the configuration is reported, under its listed name and not its sku.
// Of the three messages just the first qualifies, so the four networks seen are those of a single
// attempt. A failure without a sku is dropped, and one for an unlisted product leaves its sku in
// the log.
TEST_F(LoggerHandlersTest, PurchasesOfUnlistedOrUnnamedProductsSendNothing) {
  config->InAppProducts.push_back({"com.vantrel.yolkriseandroid.noads.p3", "Remove Ads"});
  using vantrel::billing::Sku;
  vantrel::billing::PurchaseStartedMessage started;
  started.Sku = Sku{"com.vantrel.yolkriseandroid.noads.p3"};
  logger->OnPurchaseStarted(started);
  vantrel::billing::PurchaseFailedMessage failed;
  logger->OnPurchaseFailed(failed);  // no sku
  failed.Sku = Sku{"com.other.product"};
  // Capturing starts after the failure without a sku, so the line found below comes from the
  // unlisted product.
  engine::LogCapture log;
  logger->OnPurchaseFailed(failed);
  EXPECT_TRUE(log.Contains("com.other.product"));
  EXPECT_EQ(recorded.Networks("LTV_IAP"), (Strings{"VrSessionLog", "Localytics", "Firebase", "Facebook"}));
  EXPECT_EQ(Data("LTV_IAP")["iap_name"], "Remove Ads");
  EXPECT_EQ(Data("LTV_IAP")["state"], "attempt");
}

TEST_F(LoggerHandlersTest, MilestonesGoToTenjinAndToFirebaseAndFacebookAndTheFirstWinEndsTheTutorial) {
  // Has to be set before the component is initialised, because the list is parsed there. The space
  // before 50 is tolerated, and the entry that is not a number is logged once and skipped without
  // losing the 100 behind it or the entries before it.
  config->GameConfig.GamesCompletedMilestones = "10, 50,x,100";
  auto& milestones = world.CreateGameObject("Milestones").AddComponent<yolkrise::GamesCompletedMilestoneLoggingManagerComponent>();
  engine::LogCapture log;
  milestones.StartRoutine(milestones.InitialiseComponent());  // as the game manager's start-up does
  EXPECT_EQ(log.Count("\"x\""), 1);
  using Utility = vantrel::analytics::GamesCompletedMilestoneUtility;
  // Only an exact match counts: 51 is past the milestone of 50 and sends nothing, then 50 sends
  // it. The tutorial behaves the same way, with 2 ignored and 1 reported. The static calls reach
  // the component initialised above.
  Utility::LogMilestoneIfNeeded(51);
  Utility::LogMilestoneIfNeeded(50);
  Utility::LogTutorialCompleteIfNeeded(2);
  Utility::LogTutorialCompleteIfNeeded(1);
  EXPECT_EQ(recorded.Networks("games_completed_count, 50"), (Strings{"Tenjin"}));
  EXPECT_EQ(recorded.Networks("Games_Completed_Count_50"), (Strings{"Firebase", "Facebook"}));
  EXPECT_EQ(recorded.Networks("Tutorial Complete"), (Strings{"Tenjin", "Facebook"}));
  EXPECT_EQ(recorded.Networks("Tutorial_Complete"), (Strings{"Firebase"}));
  EXPECT_EQ(recorded.Events("Tutorial_Complete")[0]["category"], "Tutorial");
  EXPECT_TRUE(recorded.Events("Tutorial_Complete")[0]["data"].empty());
  // The total rules out stray events: Tenjin got the milestone of 50 and the tutorial and nothing
  // else, so neither 51 nor the 2 slipped through under another name.
  EXPECT_EQ(recorded.NamesFor("Tenjin").size(), 2u);
}

// Four watches, but only counts 1 and 3 send a milestone. The event's name depends on the network:
// Tenjin and Facebook get it with spaces, Firebase with underscores, so a test must ask for both
// forms to see every record.
TEST_F(LoggerHandlersTest, OnlyTheFirstAndThirdRewardedVideosAreMilestones) {
  for (int i = 0; i < 4; ++i) yolkrise::RewardedVideoWatchCounter::HandleRVCompleted();
  EXPECT_EQ(recorded.Networks("RV 1 Complete"), (Strings{"Tenjin", "Facebook"}));
  EXPECT_EQ(recorded.Networks("RV_1_Complete"), (Strings{"Firebase"}));
  EXPECT_EQ(recorded.Networks("RV 3 Complete"), (Strings{"Tenjin", "Facebook"}));
  EXPECT_TRUE(recorded.Events("RV 2 Complete").empty());
  EXPECT_TRUE(recorded.Events("RV 4 Complete").empty());
  EXPECT_EQ(recorded.Events("RV_3_Complete")[0]["category"], "LTV");
  yolkrise::RewardedVideoWatchCounter::Reset();
  EXPECT_EQ(yolkrise::RewardedVideoWatchCounter::WatchCount(), 4);  // kept in the settings store
}

// Adding a second logger makes it the shared one. When the first is destroyed later, its clean-up
// must not clear the shared pointer, which by then belongs to the successor. Only destroying the
// successor leaves none. The world is stepped after each Destroy so that the removal has taken
// effect before the check.
TEST_F(LoggerHandlersTest, AReplacedThenDestroyedLoggerLeavesItsSuccessorSharedAndCountersNeedNone) {
  LogManagerComponent& successor = AddLogger();
  EXPECT_EQ(LogManagerComponent::SharedInstance(), &successor);
  world.Destroy(&logger->GetGameObject());
  world.Step(1.0 / 60.0);
  EXPECT_EQ(LogManagerComponent::SharedInstance(), &successor);
  world.Destroy(&successor.GetGameObject());
  world.Step(1.0 / 60.0);
  EXPECT_EQ(yolkrise::LogManager::SharedInstance(), nullptr);
  // Without a logger the counters count and send nothing.
  yolkrise::RewardedVideoWatchCounter::HandleRVCompleted();
  // This component is never initialised and is called directly, to show that both of its methods
  // can cope with there being no logger to send through.
  auto& milestones = world.CreateGameObject("Milestones").AddComponent<yolkrise::GamesCompletedMilestoneLoggingManagerComponent>();
  milestones.LogTutorialCompleteIfNeeded(1);
  milestones.LogMilestoneIfNeeded(1);
  EXPECT_EQ(yolkrise::RewardedVideoWatchCounter::WatchCount(), 1);
  EXPECT_TRUE(recorded.Events("RV 1 Complete").empty());
}

}  // namespace

namespace {

// The checkpoint belongs to normal runs, whether won or lost. The level piece is where the player
// died, so it is sent only for a normal run that was not cleared. A daily challenge carries
// neither, although the run data still holds both values.
TEST_F(LoggerHandlersTest, AGameEndCarriesTheCheckpointAndWhereANormalRunDied) {
  // A reference to the shared run data, not a copy: setting DidClearLevel inside the loop is what
  // the logger reads at the next game end.
  auto& run = yolkrise::AnalyticsGameDataService::AnalyticsGameData();
  run.Checkpoint = 2;
  run.CurrentLevelPieceIndex = 4;
  run.CurrentLevelPieceID = "piece_04";
  struct Case {
    yolkrise::GameType type;
    bool cleared;
    bool checkpoint;
    bool piece;
  };
  for (const Case c : {Case{yolkrise::GameType::Normal, false, true, true}, Case{yolkrise::GameType::Normal, true, true, false},
                       Case{yolkrise::GameType::DailyChallenge, false, false, false}}) {
    run.DidClearLevel = c.cleared;
    const RecordedAnalytics mark;
    logger->HandleGameEnd(static_cast<std::int32_t>(c.type));
    const Json data = mark.Events("Game_Complete").at(0)["data"];
    EXPECT_EQ(data.contains("checkpoint"), c.checkpoint);
    EXPECT_EQ(data.contains("level_piece_index"), c.piece);
    EXPECT_EQ(data.contains("level_piece_id"), c.piece);
    EXPECT_EQ(data["victory"], c.cleared);
    EXPECT_EQ(data["TieredShootyModeEnabled"], true);
    EXPECT_EQ(data["fps"], -1);  // no frame-rate tracker
  }
  // Reads from the fixture's recording, which covers the whole test, so record 0 is the first
  // case, the only one with a level piece.
  EXPECT_EQ(Data("Game_Complete", 0)["level_piece_id"], "piece_04");
}

// The medium must be exactly "cross_promo" for the source to be named. With "Cross_Promo" or
// "organic" the source "ChickRun" is held back and the dimension says "unknown", so it is still
// sent and replaces an earlier value.
TEST_F(LoggerHandlersTest, TheCrossPromotionInstallDimensionNamesOnlyACrossPromotionSource) {
  using vantrel::analytics::InstallReferrerTracker;
  struct Case {
    const char* source;
    const char* medium;
    const char* dimension;
  };
  for (const Case c : {Case{"", "cross_promo", "unknown"}, Case{"ChickRun", "organic", "unknown"},
                       Case{"ChickRun", "Cross_Promo", "unknown"}, Case{"ChickRun", "cross_promo", "ChickRun"}}) {
    InstallReferrerTracker::SetInstallReferrerSource(c.source);
    InstallReferrerTracker::SetInstallReferrerMedium(c.medium);
    const RecordedAnalytics mark;
    logger->HandleCustomDimensionForInstallReferrer();
    Strings values;
    // Goes through everything recorded so far, including the values of earlier cases, so the
    // newest one, at the back, is the one this case set.
    for (const Json& line : engine::AnalyticsEventRecorder::Shared().Lines())
      if (line.contains("dimension") && line["dimension"] == 6) values.push_back(line["value"]);
    EXPECT_EQ(values.back(), c.dimension) << c.source << " " << c.medium;
  }
}

// Creating a step event takes the revive count and sets it back to zero, so the order of the two
// calls matters: the first gets 3, the second 0. The totals are only read, and their last field,
// 900, comes out as the event's score.
TEST_F(LoggerHandlersTest, AStepEventCarriesTheStepsRevivesOnce) {
  vantrel::analytics::AnalyticsEventFactory::SetRevivesInCurrentStep(3);
  const yolkrise::LiveEventAnalyticsData totals{"event", 4, 20, 2, 900};
  const auto first = yolkrise::AnalyticsEventFactory::CreateLiveOpsStepEvent("Step1_Complete", "m1", totals);
  const auto second = yolkrise::AnalyticsEventFactory::CreateLiveOpsStepEvent("Step2_Complete", "m2", totals);
  // The value must be stored as a 32-bit integer; std::get throws if the variant holds another
  // type.
  EXPECT_EQ(std::get<std::int32_t>(*first.EventData.Find("revive_per_step")), 3);
  EXPECT_EQ(std::get<std::int32_t>(*second.EventData.Find("revive_per_step")), 0);
  EXPECT_EQ(std::get<std::int32_t>(*first.EventData.Find("total_event_score")), 900);
}

TEST(AnalyticsDates, TheMonthIsTheDevicesAndTheYearIsUtcs) {
  const char* zone = std::getenv("TZ");
  // Copied because the pointer from getenv may no longer be valid once setenv has changed the
  // variable. After that, the pointer itself is only compared with null.
  const std::string previous = zone ? zone : "";
  setenv("TZ", "EST5", 1);  // five hours behind UTC, no tzdata needed
  tzset();
  // Two in the morning UTC on 1 January 2027 is 21:00 on 31 December 2026 on the device. The month
  // therefore comes out as December and the year as 2027, a pair that only appears when the two
  // are read from different clocks.
  engine::WallClock::SetOverride(std::chrono::sys_days{std::chrono::year{2027} / 1 / 1} + std::chrono::hours(2));
  EXPECT_EQ(yolkrise::AnalyticsAttributesBuilder::LocalMonthName(), "December");
  EXPECT_EQ(yolkrise::AnalyticsAttributesBuilder::UtcYear(), "2027");
  engine::WallClock::SetOverride(std::nullopt);
  // A variable that was not set is removed again, not set to empty text, because the C library
  // treats the two differently.
  if (zone)
    setenv("TZ", previous.c_str(), 1);
  else
    unsetenv("TZ");
  // The C library keeps the zone it has read, so it must be told to read the restored one.
  tzset();
}

}  // namespace

namespace {

// Each switch is turned off just before the call it should silence. The default skin,
// "player.chicken", sends nothing on unlock, so the first unlock record is the duck's. The switch
// for the community page mutes only its closing: the opening still reaches five networks.
TEST_F(LoggerHandlersTest, TheSwitchesAndTheDefaultSkinHoldBackTheirEvents) {
  logger->HandleSkinUnlock("player.chicken", "Purchase");
  logger->HandleSkinUnlock("player.duck", "Purchase");
  config->EnableFeatures.InteriorRoomLogging = false;
  logger->HandleInteriorRoomBuild();
  config->GameConfig.CommunityPageCloseLogging = false;
  logger->HandleCommunityPage(true, 0);
  logger->HandleCommunityPage(false, 42);
  config->GameConfig.CommunityWatchedVideoLogging = false;
  logger->HandleCommunityVideoWatched("video", 3);
  logger->HandleSkinPurchase("player.duck", 250);
  logger->HandleRateUsSuccess(2, 7200.0);

  EXPECT_EQ(recorded.Events("Skin_Unlocked").size(), 3u);
  EXPECT_EQ(Data("Skin_Unlocked")["skin_id"], "player.duck");
  EXPECT_EQ(recorded.Events("Soft_Currency_Purchase").size(), 4u);  // the skin, to set 27; no room
  EXPECT_EQ(recorded.Networks("Community_Page"), (Strings{"VrSessionLog", "Localytics", "Tenjin", "Firebase", "Facebook"}));
  EXPECT_EQ(Data("Community_Page")["choice"], "opened");
  EXPECT_TRUE(recorded.Events("Community_Video_Watched").empty());
  EXPECT_EQ(Data("Rate_Success")["time_sec"], 3600.0);
  EXPECT_EQ(Data("Soft_Currency_Purchase")["item_value"], 250);
}

}  // namespace

namespace {

// Sending the update through the observer hub shows that the logger listens for it by itself; no
// handler is called here. The flight version travels as text in dimension 0.
TEST_F(LoggerHandlersTest, AConfigurationUpdateRefreshesTheDimensionsOnEveryNetworkAndLogsNoEvent) {
  config->FlightVersion = 42;
  vantrel::features::AppConfigUpdatedEvent update;
  update.Config = config.get();
  vantrel::observing::ObserverHub::NotifyObservers(update);
  std::vector<std::pair<std::string, std::string>> flights;
  std::size_t events = 0;
  // Event lines have a "name" and dimension lines a "dimension", which tells them apart. All lines
  // since the recorder was last reset are read, so exactly five flights also means that adding the
  // logger had not already sent that dimension.
  for (const Json& line : engine::AnalyticsEventRecorder::Shared().Lines()) {
    if (line.contains("name")) ++events;
    if (line.contains("dimension") && line["dimension"] == 0) flights.emplace_back(line["network"], line["value"]);
  }
  EXPECT_EQ(events, 0u);
  EXPECT_EQ(flights.size(), 5u);
  EXPECT_EQ(flights.front(), (std::pair<std::string, std::string>{"VrSessionLog", "42"}));
}

}  // namespace

namespace {

// A live event in its second mission, as the analytics read it.
class SecondMissionEvent final : public yolkrise::ILiveEventManager {
 public:
  bool IsActive() const override { return true; }
  std::optional<std::int32_t> CurrentEventID() const override { return 7; }
  std::optional<std::string> CurrentEventLoggingID() const override { return "spring"; }
  std::int32_t CurrentMissionNumber() const override { return 2; }
};

// The first game start of a step is marked "Start" and the first end after the step is complete
// "Finish"; the games around them are "Current". Two starts and two ends count as two games. Each
// call sends three records, so record 3 is the second call's.
TEST_F(LoggerHandlersTest, ALiveEventStepStartsGoesOnAndFinishesOnce) {
  SecondMissionEvent event;
  yolkrise::LiveEventService::Register(&event);
  yolkrise::GameStateUtility::Type = yolkrise::GameType::LiveEventChallenge;
  const auto challenge = static_cast<std::int32_t>(yolkrise::GameType::LiveEventChallenge);
  using StepCounters = vantrel::analytics::AnalyticsEventFactory;
  // Built with the logger's own date helpers, so the test holds in any month. In December 2027 the
  // first name would be "December_2027_spring_Step2_Start".
  const std::string prefix = yolkrise::AnalyticsAttributesBuilder::LocalMonthName() + "_" +
                             yolkrise::AnalyticsAttributesBuilder::UtcYear() + "_spring_Step2_";
  logger->HandleGameStart();
  logger->HandleGameStart();
  // Set between the starts and the ends, as a mission finished during play would. The first game
  // end uses the flag up, which is why the second one is "Current" again.
  StepCounters::SetIsCurrentStepComplete(true);
  logger->HandleGameEnd(challenge);
  logger->HandleGameEnd(challenge);
  yolkrise::GameStateUtility::Type = yolkrise::GameType::Unset;
  EXPECT_EQ(Data("Game_Start", 0)["current_step"], prefix + "Start");
  EXPECT_EQ(Data("Game_Start", 3)["current_step"], prefix + "Current");
  EXPECT_EQ(Data("Game_Complete", 0)["current_step"], prefix + "Finish");
  EXPECT_EQ(Data("Game_Complete", 3)["current_step"], prefix + "Current");
  EXPECT_EQ(StepCounters::GameCountInCurrentStep(), 2);
}

}  // namespace
