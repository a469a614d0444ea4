#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// Where vibrations go instead of the device (tests and tools record them).
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Vibrate(int milliseconds) = 0;
};

/// Short vibrations on game events. A vibration happens only while the player's vibration
/// setting is on and the system allows it: on Android from API level 28 on (27 and earlier
/// never vibrate); a system whose version text is not a number (the desktop) always allows.
/// It goes to the registered haptics, else to the device's vibration.
class HapticsUtility {
 public:
  static constexpr int kMinimumAndroidVersion = 27;
  static constexpr int kLayEggMilliseconds = 16;
  static constexpr int kConvertEggToCoinMilliseconds = 16;
  static constexpr int kFeverIncrementMilliseconds = 30;
  static constexpr int kFeverActivateMilliseconds = 55;
  static constexpr int kDeathMilliseconds = 80;

  /// Tests and tools register haptics that record; null gives the device's vibration back.
  static void Register(IHaptics* haptics) { s_haptics = haptics; }

  static void VibrateOnLayEgg() { Vibrate(kLayEggMilliseconds); }
  static void VibrateOnConvertEggToCoin() { Vibrate(kConvertEggToCoinMilliseconds); }
  static void VibrateOnFeverIncrement() { Vibrate(kFeverIncrementMilliseconds); }
  static void VibrateOnFeverActivate() { Vibrate(kFeverActivateMilliseconds); }
  static void VibrateOnDeath() { Vibrate(kDeathMilliseconds); }
  static void Vibrate(int milliseconds);
  /// A pattern of lengths, played once.
  static void Vibrate(const std::vector<std::int64_t>& pattern);

  /// Whether a system of this version text may vibrate.
  static bool SystemAllowsVibration(std::string_view systemVersion);
  /// Both conditions: the system and the player's setting.
  static bool CanVibrate();

 private:
  static inline vantrel::runtime::StaticSlot<IHaptics*> s_haptics;
};

}  // namespace yolkrise
