#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/config/enable_feature_config.hpp"
#include "core/config/game_config.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "services/monetisation/ads/ad_result.hpp"

namespace yolkrise::ads_policy {

/// The game clock: seconds since the game started; 0 without a world.
double GameClockNow();
/// The configuration's values, or their defaults while none is loaded.
const GameConfig& Config();
const EnableFeatureConfig& EnableFeatures();
bool IsChallenge(GameType type);
/// A normal game is being played.
bool IsPlayingNormalGame();
/// The result's text, or "No error message provided" for an empty one.
std::string ErrorText(const vantrel::ads::AdResult& result);
/// Whole seconds (truncated) from one moment to a later one; 0 when the clock went back.
std::int32_t WholeSecondsBetween(std::chrono::system_clock::time_point from, std::chrono::system_clock::time_point to);
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
/// The UTC calendar day of a moment.
std::chrono::sys_days UtcDay(std::chrono::system_clock::time_point moment);

}  // namespace yolkrise::ads_policy
