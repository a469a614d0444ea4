#pragma once

#include <string>

#include "core/facades/quality_service.hpp"

namespace yolkrise {

/// A quality profile: the newest device generation it is made for, the frame rate to run at
/// and which effects may run. A new profile is the default one: year 2016, 60 frames per
/// second, every effect on.
struct QualityParametersObject {
  std::string Name;
  int TargetFps = QualityService::kDefaultTargetFps;
  int TargetYear = 2016;
  QualitySwitches Switches;

  template <class V>
  friend void Fields(V& v, QualityParametersObject& q) {
    v("_Name", q.Name);
    v("_TargetFps", q.TargetFps);
    v("_TargetYear", q.TargetYear);
    v("_ShowPlayerTrail", q.Switches.ShowPlayerTrail);
    v("_UseParallaxBackground", q.Switches.UseParallaxBackground);
    v("_UseLevelThemeOverlay", q.Switches.UseLevelThemeOverlay);
    v("_ShowPlayerSmokeTrail", q.Switches.ShowPlayerSmokeTrail);
    v("_ShowEggSmokeTrail", q.Switches.ShowEggSmokeTrail);
    v("_ShowPlayerDeathEffect", q.Switches.ShowPlayerDeathEffect);
    v("_ShowPlayerStartFlipAnimation", q.Switches.ShowPlayerStartFlipAnimation);
    v("_ShowSpeedParticles", q.Switches.ShowSpeedParticles);
    v("_UseAnimatedStoreItem", q.Switches.UseAnimatedStoreItem);
    v("_AnimateScoreTextUpdate", q.Switches.AnimateScoreTextUpdate);
    v("_AnimateCoinTextUpdate", q.Switches.AnimateCoinTextUpdate);
    v("_ShowAnimatedCoinTrail", q.Switches.ShowAnimatedCoinTrail);
  }
};

}  // namespace yolkrise
