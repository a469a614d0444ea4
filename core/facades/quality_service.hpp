#pragma once

#include "core/runtime/static_slot.hpp"
#include "engine/loop/world.hpp"

namespace yolkrise {

/// The switches of the current quality parameters that the gameplay asks. A new set is the
/// default profile: every effect on.
struct QualitySwitches {
  bool ShowPlayerTrail = true;
  bool UseParallaxBackground = true;
  bool UseLevelThemeOverlay = true;
  bool ShowPlayerSmokeTrail = true;
  bool ShowEggSmokeTrail = true;
  bool ShowPlayerDeathEffect = true;
  bool ShowPlayerStartFlipAnimation = true;
  bool ShowSpeedParticles = true;
  bool UseAnimatedStoreItem = true;
  bool AnimateScoreTextUpdate = true;
  bool AnimateCoinTextUpdate = true;
  bool ShowAnimatedCoinTrail = true;
};

/// What the UI shell's quality manager offers the core.
class IQualityManager {
 public:
  virtual ~IQualityManager() = default;
  virtual void ApplyTargetFrameRate() = 0;
  /// The switches of the current quality parameters; the default profile unless the manager says so.
  virtual QualitySwitches Switches() const { return {}; }
};

/// The quality-settings facade of the UI shell. Forwards to the registered quality
/// manager; while none is registered it answers the default profile of a default device:
/// every effect on, 60 frames per second.
class QualityService {
 public:
  static constexpr int kDefaultTargetFps = 60;

  /// The UI shell registers its manager; null unregisters it.
  static void Register(IQualityManager* manager) { s_manager = manager; }

  /// Sets the target frame rate of the current quality parameters.
  static void ApplyTargetFrameRate() {
    if (s_manager) {
      s_manager->ApplyTargetFrameRate();
    } else if (engine::World* world = engine::World::TryCurrent()) {
      world->GetTime().SetTargetFrameRate(kDefaultTargetFps);
    }
  }

  static bool ShowPlayerTrail() { return Switches().ShowPlayerTrail; }
  static bool UseParallaxBackground() { return Switches().UseParallaxBackground; }
  static bool UseLevelThemeOverlay() { return Switches().UseLevelThemeOverlay; }
  static bool ShowSpeedParticles() { return Switches().ShowSpeedParticles; }
  static bool ShowPlayerSmokeTrail() { return Switches().ShowPlayerSmokeTrail; }
  static bool ShowEggSmokeTrail() { return Switches().ShowEggSmokeTrail; }
  static bool ShowPlayerDeathEffect() { return Switches().ShowPlayerDeathEffect; }
  static bool ShowPlayerStartFlipAnimation() { return Switches().ShowPlayerStartFlipAnimation; }
  static bool ShowAnimatedCoinTrail() { return Switches().ShowAnimatedCoinTrail; }
  static bool UseAnimatedStoreItem() { return Switches().UseAnimatedStoreItem; }
  static bool AnimateCoinTextUpdate() { return Switches().AnimateCoinTextUpdate; }
  static bool AnimateScoreTextUpdate() { return Switches().AnimateScoreTextUpdate; }

 private:
  static QualitySwitches Switches() { return s_manager ? s_manager->Switches() : QualitySwitches{}; }
  static inline vantrel::runtime::StaticSlot<IQualityManager*> s_manager;
};

}  // namespace yolkrise
