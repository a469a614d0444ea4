#pragma once

namespace yolkrise {

/// What the UI shell's vibration offers: a vibration of so many milliseconds, when the
/// device supports it and the player switched it on.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Vibrate(int milliseconds) = 0;
};

/// The vibration facade of the UI shell; does nothing while no haptics are registered.
class HapticsUtility {
 public:
  static constexpr int kLayEggMilliseconds = 16;
  static constexpr int kConvertEggToCoinMilliseconds = 16;
  static constexpr int kFeverIncrementMilliseconds = 30;
  static constexpr int kFeverActivateMilliseconds = 55;
  static constexpr int kDeathMilliseconds = 80;

  /// The UI shell registers its haptics; null unregisters them.
  static void Register(IHaptics* haptics) { s_haptics = haptics; }

  static void VibrateOnLayEgg() { Vibrate(kLayEggMilliseconds); }
  static void VibrateOnConvertEggToCoin() { Vibrate(kConvertEggToCoinMilliseconds); }
  static void VibrateOnFeverIncrement() { Vibrate(kFeverIncrementMilliseconds); }
  static void VibrateOnFeverActivate() { Vibrate(kFeverActivateMilliseconds); }
  static void VibrateOnDeath() { Vibrate(kDeathMilliseconds); }

 private:
  static void Vibrate(int milliseconds) {
    if (s_haptics) s_haptics->Vibrate(milliseconds);
  }
  static inline IHaptics* s_haptics = nullptr;
};

}  // namespace yolkrise
