/*
 * Checks how fever mode is configured, charged, started, climbed through its tiers and ended.
 * Increments fill a meter that starts the mode at the trigger count, while a direct activation
 * skips the meter; both go through the static FeverModeUtility, which forwards to the manager made
 * by MakeManager. The fixture has to install the configuration before a manager is made, because
 * the manager takes its settings while it initialises. Activity events and vibrations are recorded
 * in the fixture, and time moves only when a test steps the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/device/haptics_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/fever/fever_mode_manager_component.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"

namespace {

using yolkrise::FeverModeManagerComponent;
using yolkrise::FeverModeTierData;
using yolkrise::FeverModeUtility;
using yolkrise::SharedAppConfig;

struct RecordingFeverHaptics : yolkrise::IHaptics {
  std::vector<int> vibrations;
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
};

struct Activity {
  bool active;
  FeverModeTierData tier;
};

class FeverModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto config = std::make_shared<SharedAppConfig>();
    config->GameConfig.ShootyModeTriggerCount = 5;
    config->GameConfig.ShootyModeDuration = 5.0f;
    // The raw pointer is taken before ownership moves to the holder, so a test can still change
    // the settings afterwards.
    m_config = config.get();
    vantrel::AppConfigHolder::SetConfig(std::move(config));
    yolkrise::HapticsUtility::Register(&haptics);
    FeverModeUtility::FeverModeActivity().Add([this](bool active, FeverModeTierData tier) {
      activity.push_back({active, tier});
    });
  }

  // The manager on its own object, initialised as start-up would.
  FeverModeManagerComponent& MakeManager() {
    auto& manager = world.CreateGameObject("FeverMode").AddComponent<FeverModeManagerComponent>();
    // Tests read the tiers straight after this without stepping the world, so the routine has to
    // set them before its first wait.
    manager.StartRoutine(manager.InitialiseComponent());
    return manager;
  }
  void StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame instead of cutting off: 2.0 seconds give 120.5,
    // so 120 steps.
    for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) world.Step(1.0 / 60.0);
  }

  RecordingFeverHaptics haptics;
  std::vector<Activity> activity;
  SharedAppConfig* m_config = nullptr;
  // Declared last and so destroyed first: the manager goes away while the recorders above it still
  // exist.
  engine::World world;
};

TEST_F(FeverModeTest, DefaultTiersAndSpeedIncrementComeFromTheConfiguration) {
  FeverModeManagerComponent& manager = MakeManager();
  EXPECT_EQ(FeverModeUtility::Manager(), &manager);
  // Each pair is a tier number and its score multiplier, so the first tier doubles the score.
  const std::vector<FeverModeTierData> expected{{1, 2}, {2, 3}, {3, 4}};
  EXPECT_EQ(manager.Tiers(), expected);
  EXPECT_NEAR(FeverModeUtility::PerfectLandingPlayerSpeedIncrement(), 5.0f / 9.0f, 1e-6f);
  EXPECT_EQ(manager.Settings().FeverModeTriggerCount, 5);
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTier(), (FeverModeTierData{0, 0}));
}

TEST_F(FeverModeTest, UnplayableSettingsAreLoggedAndReplacedByTheDefaults) {
  // A row holds the raw settings, the values the manager must end up with and a piece of the
  // message it logs. Multipliers and trigger count are repaired separately: "1/5/6/8" with a count
  // of 0 keeps its four parsed tiers, and only the count is replaced by 5.
  struct Case {
    std::string multipliers;
    int triggerCount;
    std::vector<FeverModeTierData> tiers;
    int expectedTriggerCount;
    std::string logged;
  };
  const std::vector<FeverModeTierData> defaults{{1, 2}, {2, 3}, {3, 4}};
  const std::vector<Case> cases{
      {"2/3", 5, defaults, 5, "2 tier multipliers configured, 3 needed"},
      {"", 5, defaults, 5, "ERROR PARSING FEVER MODE TIER SCORE MULTIPLIERS"},
      {"7/x/9", 5, defaults, 5, "ERROR PARSING FEVER MODE TIER SCORE MULTIPLIERS"},
      {"1/5/6/8", 0, {{1, 1}, {2, 5}, {3, 6}, {4, 8}}, 5, "trigger count 0"},
      {"2/3/4", -3, defaults, 5, "trigger count -3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multipliers + " / " + std::to_string(c.triggerCount));
    // Both settings are written before MakeManager, since a manager that is already initialised
    // would not show their effect here.
    m_config->GameConfig.TieredShootyModeMultiplier = c.multipliers;
    m_config->GameConfig.ShootyModeTriggerCount = c.triggerCount;
    // The capture has to exist before the manager, because the message is logged during
    // initialisation.
    engine::LogCapture log;
    FeverModeManagerComponent& manager = MakeManager();
    EXPECT_EQ(manager.Tiers(), c.tiers);
    EXPECT_EQ(manager.Settings().FeverModeTriggerCount, c.expectedTriggerCount);
    EXPECT_TRUE(log.Contains(c.logged));
    // Whatever was configured, four activations climb to the third tier and stay there.
    for (int i = 0; i < 4; ++i) manager.ActivateFeverMode();
    EXPECT_EQ(manager.CurrentFeverModeTier().FeverModeTier, 3);
  }
}

TEST_F(FeverModeTest, TheFifthIncrementStartsFeverModeWithTheFirstTier) {
  FeverModeManagerComponent& manager = MakeManager();
  for (int i = 0; i < 4; ++i) FeverModeUtility::IncrementFeverModeTrigger();
  EXPECT_FALSE(FeverModeUtility::IsFeverModeActive());
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTriggerCount(), 4);
  // Each increment that only fills the meter gives a vibration of 30; the one that starts the mode
  // ends with 55.
  EXPECT_EQ(haptics.vibrations, (std::vector<int>{30, 30, 30, 30}));
  EXPECT_TRUE(activity.empty());

  FeverModeUtility::IncrementFeverModeTrigger();
  EXPECT_TRUE(manager.IsInFeverMode());
  // Only the last vibration is checked, so the test leaves open whether the fifth increment also
  // gives the usual 30 first.
  EXPECT_EQ(haptics.vibrations.back(), 55);
  ASSERT_EQ(activity.size(), 1u);
  EXPECT_TRUE(activity[0].active);
  EXPECT_EQ(activity[0].tier, (FeverModeTierData{1, 2}));
  EXPECT_FLOAT_EQ(FeverModeUtility::FeverModeRemainingDuration(), 5.0f);
}

TEST_F(FeverModeTest, ActivationsClimbToTheThirdTierUntilTheTierIsReset) {
  MakeManager();
  std::vector<int> tiers;
  for (int i = 0; i < 4; ++i) {
    FeverModeUtility::ActivateFeverModeDirectly();
    tiers.push_back(FeverModeUtility::CurrentFeverModeTier().FeverModeTier);
    // Stopping between activations shows that the tier outlives the mode: the next activation
    // climbs from it, giving 1, 2, 3 and then 3 again.
    FeverModeUtility::StopFeverMode();
  }
  EXPECT_EQ(tiers, (std::vector<int>{1, 2, 3, 3}));
  FeverModeUtility::ResetFeverModeTier();
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTier(), (FeverModeTierData{0, 0}));
  FeverModeUtility::ActivateFeverModeDirectly();
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTier(), (FeverModeTierData{1, 2}));
}

TEST_F(FeverModeTest, FeverModeEndsWhenItsTimeIsUpAndClearsTheMeter) {
  MakeManager();
  for (int i = 0; i < 5; ++i) FeverModeUtility::IncrementFeverModeTrigger();
  StepSeconds(2.0);
  EXPECT_TRUE(FeverModeUtility::IsFeverModeActive());
  // Two of the five seconds are gone; the tolerance of 0.02 is a little more than one frame of
  // 1/60 second.
  EXPECT_NEAR(FeverModeUtility::FeverModeRemainingDuration(), 3.0f, 0.02f);

  // A direct activation during fever mode restarts the timer and climbs a tier.
  FeverModeUtility::ActivateFeverModeDirectly();
  EXPECT_FLOAT_EQ(FeverModeUtility::FeverModeRemainingDuration(), 5.0f);
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTier().FeverModeTier, 2);
  // 299 frames are about 4.983 seconds, just short of the restarted five. The two steps after the
  // loop make 301 frames, so the end is reached even if rounding shifts it by a frame.
  for (int i = 0; i < 299; ++i) {
    world.Step(1.0 / 60.0);
    if (FeverModeUtility::IsFeverModeActive()) {
      EXPECT_GE(FeverModeUtility::FeverModeRemainingDuration(), 0.0f);
    }
  }
  world.Step(1.0 / 60.0);
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(FeverModeUtility::IsFeverModeActive());
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTriggerCount(), 0);
  // Three events: the start by the fifth increment, the direct activation while the mode was
  // running, and the end.
  ASSERT_EQ(activity.size(), 3u);
  EXPECT_FALSE(activity.back().active);
  // The end event carries the empty tier, not the tier that was reached.
  EXPECT_EQ(activity.back().tier, (FeverModeTierData{0, 0}));
}

TEST_F(FeverModeTest, UnlimitedFeverModeEndsOnlyWhenStopped) {
  MakeManager();
  FeverModeUtility::SetupFeverModeForMinigame(true);
  FeverModeUtility::ActivateFeverModeDirectly();
  // Four times the configured five seconds, so a timer that still ran would have ended the mode.
  StepSeconds(20.0);
  EXPECT_TRUE(FeverModeUtility::IsFeverModeActive());
  FeverModeUtility::StopFeverMode();
  EXPECT_FALSE(FeverModeUtility::IsFeverModeActive());
  EXPECT_EQ(activity.size(), 2u);
}

TEST_F(FeverModeTest, StoppingOutsideFeverModeClearsTheMeterAndRaisesNothing) {
  MakeManager();
  FeverModeUtility::IncrementFeverModeTrigger();
  FeverModeUtility::IncrementFeverModeTrigger();
  // The meter stands at 2 of 5 here, so the mode never began and there is no end to announce.
  FeverModeUtility::StopFeverMode();
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTriggerCount(), 0);
  EXPECT_TRUE(activity.empty());
}

TEST_F(FeverModeTest, WithoutAManagerTheFacadeAnswersEmptyValues) {
  // No manager is made in this test. The facade is static, so when other tests ran earlier in the
  // same process, this also relies on their managers having left it.
  FeverModeUtility::IncrementFeverModeTrigger();
  FeverModeUtility::ActivateFeverModeDirectly();
  EXPECT_FALSE(FeverModeUtility::IsFeverModeActive());
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTriggerCount(), 0);
  EXPECT_EQ(FeverModeUtility::FeverModeRemainingDuration(), 0.0f);
  EXPECT_EQ(FeverModeUtility::PerfectLandingPlayerSpeedIncrement(), 0.0f);
  EXPECT_EQ(FeverModeUtility::CurrentFeverModeTier(), (FeverModeTierData{0, 0}));
  EXPECT_TRUE(activity.empty());
  EXPECT_TRUE(haptics.vibrations.empty());
}

}  // namespace
