#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/shared_app_config.hpp"

namespace yolkrise {

/// The range a count or an amount of the configuration may take.
struct AmountRange {
  std::int64_t min = 0;
  std::int64_t max = 0;
};

/// Where a limited value sits: its record (a list's name for an entry of a list, with the
/// entry's index) and its field.
struct AmountPlace {
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
  std::string_view record;
  std::size_t index = kNoIndex;
  std::string_view field;

  std::string Name() const;
};

/// The one table of limits of the configuration: every count or amount that comes from the
/// configuration and sizes a loop, a pool, a container, an animation or a payment. A remote
/// delivery or a cache may hold any number; these ranges hold every shipped value with room to
/// spare. `visit(place, value, range)` is called for each, with `value` a `std::int32_t&`, a
/// `std::int64_t&` or, for an amount written as text, a `std::string&` (only whole numbers are
/// amounts; other text is left to its reader).
template <class Visit>
void VisitConfigAmounts(SharedAppConfig& config, Visit&& visit) {
  GameConfig& game = config.GameConfig;
  const auto single = [&](std::string_view field, auto& value, AmountRange range) {
    visit(AmountPlace{"GameConfig", AmountPlace::kNoIndex, field}, value, range);
  };
  single("MiniGameLevelPiecesCount", game.MiniGameLevelPiecesCount, {0, 100});
  single("MiniGameEnemyKillCoinReward", game.MiniGameEnemyKillCoinReward, {0, 1000});
  single("EnemyRewardedKillCoinAmount", game.EnemyRewardedKillCoinAmount, {0, 1000});
  single("ShootyModeTriggerCount", game.ShootyModeTriggerCount, {0, 1000});
  single("MaxLeaderboardEntries", game.MaxLeaderboardEntries, {0, 1000});
  single("InteriorRoomsCoinsRVAmmount", game.InteriorRoomsCoinsRVAmmount, {0, 100000});

  const auto each = [&](std::string_view list, auto& entries, auto&& fields) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      fields(entries[i], [&](std::string_view field, auto& value, AmountRange range) { visit(AmountPlace{list, i, field}, value, range); });
  };
  each("SlotsRewardConfig", config.SlotsRewardConfig, [](SlotMachineRewardConfig& r, auto&& limit) {
    limit("RewardDetails", r.RewardDetails, {0, 100000});
    limit("SlotsRowAppearanceInstance", r.SlotsRowAppearanceInstance, {0, 10});
    limit("BucketInstance", r.BucketInstance, {0, 100});
    limit("Probability", r.Probability, {0, 1000000});
  });
  each("DailyLoginBonusRewards", config.DailyLoginBonusRewards, [](DailyLoginBonusRewardConfig& r, auto&& limit) {
    limit("RewardAmount", r.RewardAmount, {0, 100000});
  });
  each("WorldPacks", config.WorldPacks, [](WorldPackConfig& r, auto&& limit) { limit("LevelCount", r.LevelCount, {0, 10000}); });
  each("CooldownConfig", config.CooldownConfig, [](CooldownConfig& r, auto&& limit) {
    limit("CooldownAmountInSeconds", r.CooldownAmountInSeconds, {0, 366 * 24 * 3600});
  });
  if (config.HouseProgression)
    each("HouseProgression", *config.HouseProgression, [](HouseProgressionConfig& r, auto&& limit) {
      limit("CoinsGenerated", r.CoinsGenerated, {0, 1000});
    });
}

/// Brings every value of the table into its range; each one moved is logged with its place.
void ClampConfigAmounts(SharedAppConfig& config);

/// For text that writes a whole number (a sign and digits only) outside the range, the nearest
/// end of the range; none for a number inside it, and for other text, which stays for its
/// reader to refuse.
std::optional<std::int64_t> OutOfRangeAmountText(std::string_view text, AmountRange range);

}  // namespace yolkrise
