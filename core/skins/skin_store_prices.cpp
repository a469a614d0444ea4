/*
 * Looks a skin's price up in the store data by the item's current key and falls back to the item's
 * own cost.
 */
#include "core/skins/skin_store_prices.hpp"

#include "engine/log/log.hpp"
#include "engine/scene/resources.hpp"

namespace yolkrise {

std::int32_t SkinStorePrice(const IPlayerSkinStoreItem& item) {
  const std::string key = item.PlayerSkinStoreItemKey();
  const auto data = engine::Resources::Load<SkinStoreData>(SkinStoreData::kPath);
  if (data && data->Currency) {
    // A found price of 0 is returned as it is; only a missing entry or price falls through.
    if (const auto found = data->Skins.find(key); found != data->Skins.end())
      if (const auto cost = found->second.GetCost(*data->Currency)) return cost->Cost;
  }
  // A missing data file has been reported by its load already.
  const std::int32_t fallback = item.PlayerSkinStoreCost();
  // The insert succeeds once per key, which limits the warning.
  if (data && data->ReportedWithoutPrice.insert(key).second)
    engine::Log::Warning("Skin store: no price for " + key + " in the store data; its unlock rule's " + std::to_string(fallback) + " is used");
  return fallback;
}

}  // namespace yolkrise
