/*
 * Gives the screens configuration values and small shared rules through functions that look the
 * configuration up on each call, so values loaded later are picked up by the next call.
 */
#include "ui/screens/screen_tuning.hpp"

#include <algorithm>
#include <limits>

#include "core/config/shared_app_config.hpp"

namespace yolkrise {

const GameConfig& ScreenTuning() {
  // Static, so the returned reference stays valid after the call.
  static const GameConfig defaults;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->GameConfig : defaults;
}

const EnableFeatureConfig& ScreenFeatures() {
  static const EnableFeatureConfig defaults;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->EnableFeatures : defaults;
}

std::string CoinAmountText(std::int64_t count) { return "<sprite=0> " + std::to_string(std::max<std::int64_t>(count, 0)); }

std::int32_t MiniGameKillCoins(std::int32_t kills, std::int32_t coinsPerKill) {
  // 100000 kills at 30000 coins make 3000000000, too much for 32 bits, so the result is
  // 2147483647; a negative product gives 0.
  const std::int64_t coins = std::int64_t{kills} * std::int64_t{coinsPerKill};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(coins, 0, std::numeric_limits<std::int32_t>::max()));
}

bool IsChallengeGame(GameType type) { return type == GameType::DailyChallenge || type == GameType::LiveEventChallenge; }

}  // namespace yolkrise
