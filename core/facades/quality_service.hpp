#pragma once

namespace yolkrise {

/// The switches of the current quality parameters that the gameplay asks.
struct QualitySwitches {
  bool ShowPlayerTrail = false;
  bool UseParallaxBackground = false;
  bool UseLevelThemeOverlay = false;
  bool ShowPlayerSmokeTrail = false;
  bool ShowEggSmokeTrail = false;
  bool ShowPlayerDeathEffect = false;
  bool ShowPlayerStartFlipAnimation = false;
  bool ShowSpeedParticles = false;
};

/// What the UI shell's quality manager offers the core.
class IQualityManager {
 public:
  virtual ~IQualityManager() = default;
  virtual void ApplyTargetFrameRate() = 0;
  /// The switches of the current quality parameters; all off unless the manager says so.
  virtual QualitySwitches Switches() const { return {}; }
};

/// The quality-settings facade of the UI shell. Forwards to the registered quality
/// manager; does nothing and answers every switch off while none is registered.
class QualityService {
 public:
  /// The UI shell registers its manager; null unregisters it.
  static void Register(IQualityManager* manager) { s_manager = manager; }

  /// Sets the target frame rate of the current quality parameters.
  static void ApplyTargetFrameRate() {
    if (s_manager) s_manager->ApplyTargetFrameRate();
  }

  static bool ShowPlayerTrail() { return Switches().ShowPlayerTrail; }
  static bool UseParallaxBackground() { return Switches().UseParallaxBackground; }
  static bool UseLevelThemeOverlay() { return Switches().UseLevelThemeOverlay; }
  static bool ShowSpeedParticles() { return Switches().ShowSpeedParticles; }
  static bool ShowPlayerSmokeTrail() { return Switches().ShowPlayerSmokeTrail; }
  static bool ShowEggSmokeTrail() { return Switches().ShowEggSmokeTrail; }
  static bool ShowPlayerDeathEffect() { return Switches().ShowPlayerDeathEffect; }
  static bool ShowPlayerStartFlipAnimation() { return Switches().ShowPlayerStartFlipAnimation; }

 private:
  static QualitySwitches Switches() { return s_manager ? s_manager->Switches() : QualitySwitches{}; }
  static inline IQualityManager* s_manager = nullptr;
};

}  // namespace yolkrise
