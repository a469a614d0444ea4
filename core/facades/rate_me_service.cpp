/*
 * Chooses the rate-me interval and first-request level from the available settings, replacing
 * values below 1 with fixed defaults.
 */
#include "core/facades/rate_me_service.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/version/app_version_utility.hpp"

namespace yolkrise {

std::int32_t RateMeService::DisplayInterval() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Must outlive `game`, which refers to it when there is no local configuration.
  const GameConfig defaults;
  const GameConfig& game = config ? config->GameConfig : defaults;
  const std::int32_t interval = vantrel::runtime::AppVersionUtility::IsAppVersionUpdated() ? game.RateMeUpdateInterval
                                                                                  : game.RateMePopupDisplayInterval;
  return interval < 1 ? kDefaultInterval : interval;
}

std::int32_t RateMeService::InitialLevel() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // A registered manager's level wins over the configuration; if it answers 0, the result is
  // kDefaultInitialLevel, not the configured level.
  const std::int32_t level = s_prompt ? s_prompt->RateMeInitialLevel()
                             : config ? config->GameConfig.RateMeDisplayPopupInitialDefault
                                      : GameConfig{}.RateMeDisplayPopupInitialDefault;
  return level <= 0 ? kDefaultInitialLevel : level;
}

}  // namespace yolkrise
