/*
 * Supplies the advert rules with clock readings, configuration values and bounded arithmetic, so
 * that a missing world, a missing configuration or a clock set back yields a usable value.
 */
#include "services/monetisation/ads/ads_policy_support.hpp"

#include <algorithm>
#include <limits>

#include "core/config/shared_app_config.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise::ads_policy {

double GameClockNow() {
  const engine::World* world = engine::World::TryCurrent();
  return world ? world->GetTime().TimeSinceStart() : 0.0;
}

// The defaults are static because a reference is returned; a local object would be gone before the
// caller read it.
const GameConfig& Config() {
  static const GameConfig defaults;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->GameConfig : defaults;
}

const EnableFeatureConfig& EnableFeatures() {
  static const EnableFeatureConfig defaults;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->EnableFeatures : defaults;
}

bool IsChallenge(GameType type) { return type == GameType::DailyChallenge || type == GameType::LiveEventChallenge; }

bool IsPlayingNormalGame() {
  return GameStateUtility::State == GameState::InGame && GameStateUtility::Type == GameType::Normal;
}

std::string ErrorText(const vantrel::ads::AdResult& result) {
  return result.Info.empty() ? std::string("No error message provided") : result.Info;
}

std::int32_t WholeSecondsBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to) {
  if (to <= from) return 0;
  // Truncated, so 59.9 seconds gives 59, and capped before the narrowing cast.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
  return static_cast<std::int32_t>(std::min<long long>(seconds, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  // Added in 64 bits so the sum cannot overflow before it is clamped: the maximum plus 1 stays the
  // maximum.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<std::int32_t>(std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
}

// Only the date counts: 23:59 and 00:01 are two minutes apart but fall on different days.
std::chrono::sys_days UtcDay(std::chrono::system_clock::time_point moment) {
  return std::chrono::floor<std::chrono::days>(moment);
}

}  // namespace yolkrise::ads_policy
