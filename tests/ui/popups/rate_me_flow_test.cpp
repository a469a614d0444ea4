// The rate-me requests as the game flow makes them: which won levels ask, the popup and the
// native dialogs, and the one event that lets the flow load the next level.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/location_service.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/rate_me_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/version/app_version_utility.hpp"
#include "core/version/application_version_change_manager.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/gameplay/flow/flow_level_objects.hpp"
#include "tests/support/flow_world.hpp"
#include "ui/popups/popup_manager_component.hpp"
#include "ui/popups/rate_me_popup_controller.hpp"
#include "ui/popups/rate_me_popup_manager_component.hpp"

namespace {

using yolkrise::GameStateUtility;
using yolkrise::LevelProgressionService;
using yolkrise::RateMePopupController;
using yolkrise::RateMePopupManagerComponent;
using yolkrise::RateMeService;
using yolkrise::UIType;
namespace level = yolkrise::testing::flow_level;

// Keeps what the game reports about rating so that tests can read it back. It is registered by
// address in `SetUp` and has to be unregistered before the fixture goes.
struct RecordingLog : yolkrise::IGameEventLog {
  struct Attempt {
    std::int32_t attempts;
    bool rated;
  };
  std::vector<Attempt> attempts;
  std::vector<std::int32_t> secondsAway;
  void HandleGameStart() override {}
  void HandleRateUsAttempt(std::int32_t count, bool rated) override { attempts.push_back({count, rated}); }
  // The cast drops fractions of a second, so tests compare whole seconds.
  void HandleRateUsSuccess(std::int32_t, double seconds) override { secondsAway.push_back(static_cast<std::int32_t>(seconds)); }
};

struct NextLevelIsMiniGame : yolkrise::IMiniGameManager {
  bool IsNextLevelMinigame() const override { return true; }
  void SetDidFinishMinigameForCurrentWorld(bool) override {}
  void HandleWillSkipLevel(std::int32_t) override {}
};

// Counts the facade's two events.
struct Outcomes {
  int dismissed = 0;
  int failed = 0;
  Outcomes() {
    // The delegates hold this object's address, so an `Outcomes` has to stay where it was built,
    // and its scope decides which events it counts.
    RateMeService::PopupDismissed().Add(vantrel::runtime::Delegate<void()>::Bind<&Outcomes::Dismissed>(this));
    RateMeService::PopupShowFailed().Add(vantrel::runtime::Delegate<void()>::Bind<&Outcomes::Failed>(this));
  }
  // Builds equal delegates again to remove them. Without this the facade's events would go on
  // calling an object whose scope has ended.
  ~Outcomes() {
    RateMeService::PopupDismissed().Remove(vantrel::runtime::Delegate<void()>::Bind<&Outcomes::Dismissed>(this));
    RateMeService::PopupShowFailed().Remove(vantrel::runtime::Delegate<void()>::Bind<&Outcomes::Failed>(this));
  }
  void Dismissed() { ++dismissed; }
  void Failed() { ++failed; }
};

// Runs a real game flow with both popup managers added, so a test can win a level and watch what
// the rate-me request does to the next load.
class RateMeFlow : public ::testing::Test {
 protected:
  RateMeFlow() : flow(level::kWinStrip) {}
  void SetUp() override {
    flow.StartUp();
    engine::TweenSystem::Install(flow.World());  // the popups animate
    engine::GameObject& object = flow.World().CreateGameObject("RateMeTest");
    // Level loads happen during these tests, and the managers have to survive them.
    flow.World().DontDestroyOnLoad(object);
    popups = &object.AddComponent<yolkrise::PopupManagerComponent>();
    manager = &object.AddComponent<RateMePopupManagerComponent>();
    // The rate-me manager's set-up is a routine, so it has to be started by hand here; the frame
    // stepped at the end lets the new components run before a test begins.
    manager->StartRoutine(manager->InitialiseComponent());
    yolkrise::LogManager::Register(&analytics);
    flow.Step();
  }
  // The facade holds a raw pointer to `analytics`, a member of a fixture that is destroyed after
  // each test.
  void TearDown() override { yolkrise::LogManager::Register(nullptr); }

  // Hands out the live configuration, so tests change settings in place and have to do it before
  // the code that reads them runs.
  yolkrise::SharedAppConfig& Config() { return *yolkrise::SharedAppConfig::LocalConfig(); }

  // The levels from 1 to 35 whose win would ask, with the level progression set for each.
  std::vector<int> AskingLevels() {
    std::vector<int> asking;
    for (int won = 1; won <= 35; ++won) {
      // A win has already moved the progression on when the question is put: for level 10 won, the
      // current level is 11 and ten levels are finished.
      LevelProgressionService::SetCurrentClassicLevel(won + 1);
      LevelProgressionService::SetTotalLevelsFinished(won);
      if (RateMePopupManagerComponent::ShouldDisplayAtCurrentLevel()) asking.push_back(won);
    }
    return asking;
  }

  // Plays the level as the given level number, then taps on from the level end.
  void WinLevel(int number) {
    LevelProgressionService::SetCurrentClassicLevel(number);
    flow.Tap();
    // A failed `ASSERT` leaves only this helper, not the test that called it. The limits of 3 and
    // 8 seconds are upper bounds; the steps stop as soon as the condition holds.
    ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInWinState(); }, 3.0));
    ASSERT_TRUE(flow.StepUntil([this] { return flow.Shown() == UIType::LevelEnd; }, 8.0));
    flow.Tap();  // the next-level control
  }

  RecordingLog analytics;
  yolkrise::testing::FlowWorld flow;
  yolkrise::PopupManagerComponent* popups = nullptr;
  RateMePopupManagerComponent* manager = nullptr;
};

TEST_F(RateMeFlow, TheConfiguredIntervalAndFirstLevelDecideWhichWonLevelsAsk) {
  struct Case {
    std::int32_t interval, firstLevel;
    std::vector<int> asking;
  };
  // A level asks when its distance from the first level is a whole number of intervals, on either
  // side. With interval 10 and first level 25, level 5 is two intervals below and level 35 one
  // above; 35 is also the last level tried.
  for (const Case& c : {Case{0, 10, {10, 20, 30}},
                        Case{-3, 10, {10, 20, 30}},  // an interval below 1 takes 10
                        // Levels below the first one that differ from it by whole intervals ask too.
                        Case{10, 25, {5, 15, 25, 35}},
                        // A first level below 1 takes 5.
                        Case{10, 0, {5, 15, 25, 35}}}) {
    Config().GameConfig.RateMePopupDisplayInterval = c.interval;
    Config().GameConfig.RateMeDisplayPopupInitialDefault = c.firstLevel;
    // The first level is stored once it has been settled. Without this delete a later case would
    // read the value of the case before it instead of its own configuration.
    vantrel::runtime::PrefsWrapper::DeleteKey(RateMePopupManagerComponent::kInitialLevelKey);
    EXPECT_EQ(AskingLevels(), c.asking) << c.interval << " " << c.firstLevel;
  }
}

TEST_F(RateMeFlow, AfterAnUpdateTheUpdateIntervalHolds) {
  Config().GameConfig.RateMePopupDisplayInterval = 10;
  Config().GameConfig.RateMeDisplayPopupInitialDefault = 10;
  auto& versions = flow.World().CreateGameObject("Versions").AddComponent<vantrel::runtime::ApplicationVersionChangeManager>();
  vantrel::runtime::AppVersionUtility::Register(&versions);
  // With the version manager registered, the interval for updated games, 20, replaces the
  // configured 10. From first level 10 that leaves 10 and 30: level 20 is only half an interval
  // away and 50 lies past the range.
  EXPECT_EQ(RateMePopupManagerComponent::DisplayInterval(), 20);
  EXPECT_EQ(AskingLevels(), (std::vector<int>{10, 30}));
  // The manager belongs to this test's world, so the facade must not keep its address.
  vantrel::runtime::AppVersionUtility::Register(nullptr);
}

TEST_F(RateMeFlow, OnceRatedOnlyTheFirstLevelStillAsks) {
  Config().GameConfig.RateMePopupDisplayInterval = 10;
  RateMeService::SetDidRate(true);
  // Levels 20 and 30 would ask too if the game were not rated, as the interval is still 10.
  EXPECT_EQ(AskingLevels(), (std::vector<int>{10}));
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetInt(RateMePopupManagerComponent::kDidRateKey), 1);
  // Asking about the levels has also stored the first level, which later runs read back in place
  // of the configuration.
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetInt(RateMePopupManagerComponent::kInitialLevelKey), 10);
}

TEST_F(RateMeFlow, OnlyANewNormalHighScoreOfTheLeastBestScoreAsksBeforeRating) {
  using yolkrise::GameType;
  struct Case {
    GameType type;
    std::int32_t score;
    bool rated;
    bool asks;
  };
  // The cases depend on their order, since each score is recorded on top of the earlier ones: 1500
  // beats 500 and asks, then 1400 is above the least score but no new best.
  for (const Case& c : {Case{GameType::Normal, 500, false, false},    // below RateMeMinBestScore
                        Case{GameType::Normal, 1500, false, true},
                        Case{GameType::Normal, 1400, false, false},   // no new high score
                        Case{GameType::DailyChallenge, 5000, false, false},
                        Case{GameType::Normal, 2000, true, false}}) {
    // The type is set before the score is recorded, and the question comes last, because it is
    // about the score that has just been recorded.
    yolkrise::GameFlowManager::SetGameType(c.type);
    yolkrise::PlayerDeathFlow::RecordScore(c.score);
    RateMeService::SetDidRate(c.rated);
    EXPECT_EQ(RateMePopupManagerComponent::ShouldDisplayOnHighScore(), c.asks) << c.score;
  }
}

TEST_F(RateMeFlow, StoredValuesOfTheWrongKindReadAsTheirDefaults) {
  vantrel::runtime::PrefsWrapper::SetString(RateMePopupManagerComponent::kDidRateKey, "yes");
  vantrel::runtime::PrefsWrapper::SetString(RateMePopupManagerComponent::kInitialLevelKey, "twelve");
  // The manager from `SetUp` was initialised before the bad values were stored, so a second one is
  // started to read them.
  engine::GameObject& object = flow.World().CreateGameObject("SecondRateMe");
  auto& fresh = object.AddComponent<RateMePopupManagerComponent>();
  fresh.StartRoutine(fresh.InitialiseComponent());
  EXPECT_FALSE(RateMeService::DidRate());
  // The text "twelve" is not read as a number; the level falls back to 10.
  EXPECT_EQ(RateMePopupManagerComponent::InitialLevel(), 10);
}

TEST_F(RateMeFlow, TheRateMePopupShowsAtTheFirstLevelAndItsNoLoadsTheNextLevel) {
  // With the question beforehand switched off, the request goes straight to the game's own popup.
  Config().EnableFeatures.PreRateMePopupEnabled = false;
  WinLevel(10);
  ASSERT_TRUE(flow.StepUntil([this] { return !popups->ShownNames().empty(); }, 2.0));
  EXPECT_EQ(popups->ShownNames(), std::vector<std::string>{"RateMe"});
  // Only the first level has been loaded so far: the flow holds the next one back until the popup
  // reports its end.
  EXPECT_EQ(flow.LevelLoads(), 1);
  EXPECT_EQ(yolkrise::SaveFileAccessor::RateAttemptCount(), 1);

  auto* popup = yolkrise::PopupService::ShowPopupWithName<RateMePopupController>("RateMe");
  EXPECT_EQ(popup, nullptr);  // already showing
  // A popup that is already showing is not handed out again by name, so the controller is looked
  // up in the world.
  auto* shown = flow.World().FindObjectOfType<RateMePopupController>();
  ASSERT_NE(shown, nullptr);
  shown->OnNoButtonPressed();
  // "No" counts as dismissed, and that event is what releases the second load.
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  ASSERT_EQ(analytics.attempts.size(), 1u);
  EXPECT_FALSE(analytics.attempts[0].rated);
  EXPECT_FALSE(RateMeService::DidRate());
  // The after-declining dialog a second later; its help button opens support.
  flow.StepSeconds(1.1);
  ASSERT_NE(engine::NativeDialog::Current(), nullptr);
  EXPECT_TRUE(engine::NativeDialog::Press(1));
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
}

TEST_F(RateMeFlow, RatingOpensTheGamesOwnStorePageAndStopsLaterRequests) {
  Outcomes outcomes;
  RateMeService::DisplayRateMePopup();
  auto* popup = flow.World().FindObjectOfType<RateMePopupController>();
  ASSERT_NE(popup, nullptr);
  popup->OnYesButtonPressed();
  // The yes button must raise one event in total; a second one would tell the waiting flow twice
  // that the request had ended.
  EXPECT_EQ(outcomes.dismissed, 1);
  EXPECT_EQ(outcomes.failed, 0);
  EXPECT_TRUE(RateMeService::DidRate());
  // Comparing the whole list also proves that no other page was opened.
  EXPECT_EQ(engine::UrlOpener::Opened(),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.vantrel.yolkrise"});
  ASSERT_EQ(analytics.attempts.size(), 1u);
  EXPECT_TRUE(analytics.attempts[0].rated);
}

TEST_F(RateMeFlow, ARequestThatCannotShowReportsItAndTheNextLevelStillLoads) {
  Config().EnableFeatures.PreRateMePopupEnabled = false;
  LevelProgressionService::SetCurrentClassicLevel(10);
  flow.Tap();
  // Already on screen: the request at the level end gives no popup.
  yolkrise::PopupService::ShowPopupWithName("RateMe");
  ASSERT_TRUE(flow.StepUntil([] { return GameStateUtility::IsInWinState(); }, 3.0));
  ASSERT_TRUE(flow.StepUntil([this] { return flow.Shown() == UIType::LevelEnd; }, 8.0));
  yolkrise::LevelEndFlow::HandleNextLevelButtonPressed();  // the popup covers the screen's control
  // The failed request has to release the flow just as a dismissed popup does, or the game would
  // stay at the level end.
  ASSERT_TRUE(flow.WaitForLevelLoads(2));
  EXPECT_TRUE(flow.log.Contains("The \"RateMe\" popup did not show"));
  // An attempt is counted only when the popup really shows, so this stays at 0, where the test
  // with a shown popup reads 1.
  EXPECT_EQ(yolkrise::SaveFileAccessor::RateAttemptCount(), 0);
}

TEST_F(RateMeFlow, AMiniGameNextSuppressesTheRequest) {
  NextLevelIsMiniGame minigames;
  yolkrise::MiniGameService::Register(&minigames);
  Outcomes outcomes;
  // Current level 11 means that level 10 was the last one won, a level that asks by default, so
  // the mini game is the reason for the refusal.
  LevelProgressionService::SetCurrentClassicLevel(11);
  RateMeService::DisplayPreRateMePopupIfPossible();
  // A suppressed request still raises the failed event, since its caller waits for one of the two.
  EXPECT_EQ(outcomes.failed, 1);
  EXPECT_EQ(outcomes.dismissed, 0);
  EXPECT_TRUE(popups->ShownNames().empty());
  // `minigames` is a local, so its address has to be taken back before the test returns.
  yolkrise::MiniGameService::Register(nullptr);
}

TEST_F(RateMeFlow, EveryAnswerOfThePreRateMeQuestionEndsInOneEvent) {
  Config().EnableFeatures.PreRateMePopupEnabled = true;
  LevelProgressionService::SetCurrentClassicLevel(11);
  {
    // Each block has its own `Outcomes`, so its counts start at zero and its listeners go at the
    // closing brace.
    Outcomes outcomes;  // closed without an answer (the back key)
    RateMeService::DisplayPreRateMePopupIfPossible();
    ASSERT_NE(engine::NativeDialog::Current(), nullptr);
    EXPECT_TRUE(engine::NativeDialog::Cancel());
    // The sum leaves open which of the two events is raised and demands only that exactly one is.
    EXPECT_EQ(outcomes.dismissed + outcomes.failed, 1);
    EXPECT_FALSE(RateMeService::DidRate());
  }
  {
    Outcomes outcomes;  // "no": never asked again
    RateMeService::DisplayPreRateMePopupIfPossible();
    EXPECT_TRUE(engine::NativeDialog::Press(1));
    EXPECT_EQ(outcomes.dismissed, 1);
    // The flag is set though nothing was rated: it also serves to stop later requests after a
    // "no".
    EXPECT_TRUE(RateMeService::DidRate());
  }
  {
    Outcomes outcomes;  // "yes": the game's popup, closed
    RateMeService::DisplayPreRateMePopupIfPossible();  // the first level asks even after "no"
    EXPECT_TRUE(engine::NativeDialog::Press(0));
    auto* popup = flow.World().FindObjectOfType<RateMePopupController>();
    ASSERT_NE(popup, nullptr);
    popup->OnCloseButtonPressed();
    // The question and the popup that follows it make up one request, so closing the popup gives
    // one event, not one for each dialog.
    EXPECT_EQ(outcomes.dismissed, 1);
    EXPECT_EQ(outcomes.failed, 0);
  }
}

TEST_F(RateMeFlow, TheFirstLevelIsFixedByTheCountryThatArrivesFirst) {
  Config().GameConfig.RateMePopupDisplayInitial = "15(US,CA):20(DE,AT,CH)";
  // A fresh manager reads the configuration it starts with.
  flow.World().Destroy(manager);
  // The frame lets the destroy take effect, so that the old manager is gone before the new one
  // starts listening for a location.
  flow.Step();
  engine::GameObject& object = flow.World().CreateGameObject("SecondRateMe");
  auto& fresh = object.AddComponent<RateMePopupManagerComponent>();
  fresh.StartRoutine(fresh.InitialiseComponent());
  // A first level that is already stored would win over the country, so the key has to be empty
  // before the location arrives.
  vantrel::runtime::PrefsWrapper::DeleteKey(RateMePopupManagerComponent::kInitialLevelKey);
  // The location is set before observers are told. "ca" matches the group `15(US,CA)` whatever its
  // case, which gives 15.
  vantrel::online::LocationFeature::SetCurrentLocation("ca");
  vantrel::online::LocationReceivedMessage::NotifyObservers();
  EXPECT_EQ(RateMePopupManagerComponent::InitialLevel(), 15);
  vantrel::online::LocationFeature::SetCurrentLocation("de");
  vantrel::online::LocationReceivedMessage::NotifyObservers();
  // "de" alone would give 20, but the first level was fixed when "ca" arrived and a later location
  // does not move it.
  EXPECT_EQ(RateMePopupManagerComponent::InitialLevel(), 15);
}

TEST_F(RateMeFlow, TheTimeInTheStoreIsReportedCappedAtAnHour) {
  using namespace std::chrono;
  const system_clock::time_point left = system_clock::now();
  // Two hours are 7200 s and are cut to 3600; a clock set back by an hour gives 0, not a negative
  // time; 90 s pass through unchanged.
  for (const auto& [away, reported] : {std::pair<seconds, int>{hours(2), 3600}, {hours(-1), 0}, {seconds(90), 90}}) {
    RateMeService::DisplayRateMePopupFromSettings();
    // The clock is fixed before the pause and moved before the resume, so the difference between
    // the two is exactly `away`.
    engine::WallClock::SetOverride(left);
    flow.World().SendApplicationPause(true);
    engine::WallClock::SetOverride(left + away);
    flow.World().SendApplicationPause(false);
    ASSERT_FALSE(analytics.secondsAway.empty());
    EXPECT_EQ(analytics.secondsAway.back(), reported);
  }
  // Three passes, three reports: each pause and resume is reported once, and only after a new
  // request from the settings.
  EXPECT_EQ(analytics.secondsAway.size(), 3u);
  EXPECT_FALSE(RateMeService::DidRate());  // the settings' rate button leaves the flag
}

}  // namespace
