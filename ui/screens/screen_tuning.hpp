#pragma once

#include <cstdint>
#include <string>

#include "core/config/enable_feature_config.hpp"
#include "core/config/game_config.hpp"
#include "gameplay/game_state/game_type.hpp"

namespace yolkrise {

/// What the screens read of the configuration: its tuning values and feature switches, or
/// their defaults before the configuration has loaded.
const GameConfig& ScreenTuning();
const EnableFeatureConfig& ScreenFeatures();

/// A coin count as the screens write it: the inline coin icon and the number. A negative
/// count (a broken save, an overdrawn wallet) shows as 0.
std::string CoinAmountText(std::int64_t count);

/// The coins of a mini-game's kills: the kills times the coins of one, counted in 64 bits and
/// held to 0..the largest count.
std::int32_t MiniGameKillCoins(std::int32_t kills, std::int32_t coinsPerKill);

/// The daily challenge and the live-event challenge, which several screens treat alike.
bool IsChallengeGame(GameType type);

}  // namespace yolkrise
