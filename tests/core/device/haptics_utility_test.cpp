// Vibrations gated by the Android version and the player's vibration setting.
#include <gtest/gtest.h>

#include "core/device/haptics_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/platform/vibration.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::HapticsUtility;

// Makes one call for each of the five game events, which is where the expected count of 5 in the
// tests comes from.
void VibrateOnEveryEvent() {
  HapticsUtility::VibrateOnLayEgg();
  HapticsUtility::VibrateOnConvertEggToCoin();
  HapticsUtility::VibrateOnFeverIncrement();
  HapticsUtility::VibrateOnFeverActivate();
  HapticsUtility::VibrateOnDeath();
}

TEST(Haptics, AndroidBeforeApiLevel28NeverVibratesAndOtherSystemsDo) {
  struct Case {
    const char* version;
    std::size_t vibrations;
  };
  // Only a version that reads as a whole number below 28 blocks vibration. An empty version, "R"
  // and "28b" are not such numbers and let all five requests through.
  for (const Case& c : {Case{"27", 0}, Case{"21", 0}, Case{"28", 5}, Case{"34", 5}, Case{"", 5}, Case{"R", 5},
                        Case{"28b", 5}}) {
    // Requests add up in static state, so each case starts from an empty list.
    engine::Vibration::Reset();
    engine::SystemVersion::SetOverride(c.version);
    VibrateOnEveryEvent();
    EXPECT_EQ(engine::Vibration::Requests().size(), c.vibrations) << '"' << c.version << '"';
  }
  engine::SystemVersion::SetOverride("28");
  engine::Vibration::Reset();
  HapticsUtility::VibrateOnDeath();
  // The death vibration came first and is the single 80 millisecond request at index 0; this list
  // of times is recorded as a pattern at index 1.
  HapticsUtility::Vibrate({10, 20, 10});
  ASSERT_EQ(engine::Vibration::Requests().size(), 2u);
  EXPECT_EQ(engine::Vibration::Requests()[0].milliseconds, 80);
  EXPECT_TRUE(engine::Vibration::Requests()[1].pattern);
}

TEST(Haptics, TheVibrationSettingOffStopsEveryVibration) {
  yolkrise::testing::GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  yolkrise::SettingsData* settings = yolkrise::SaveFileAccessor::SettingsData();
  ASSERT_NE(settings, nullptr);
  // Version 30 passes the version check, so the setting alone decides the outcome here.
  engine::SystemVersion::SetOverride("30");
  // Clears whatever was requested while the game was reaching its scene.
  engine::Vibration::Reset();
  // The pointer leads to the live settings, so a change counts from the next call without saving
  // or reloading.
  settings->VibrationEnabled = false;
  VibrateOnEveryEvent();
  HapticsUtility::Vibrate({10, 20});
  EXPECT_TRUE(engine::Vibration::Requests().empty());
  settings->VibrationEnabled = true;
  VibrateOnEveryEvent();
  EXPECT_EQ(engine::Vibration::Requests().size(), 5u);
}

}  // namespace
