#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/skins/currency_object.hpp"
#include "core/skins/player_skin_store_item.hpp"
#include "core/skins/skin_info_object.hpp"

namespace yolkrise {

/// The skin store's data: the currency skins are bought with, and each skin's store entry
/// by its skin key.
struct SkinStoreData {
  static constexpr const char* kPath = "Store/SkinStore";

  std::shared_ptr<const vantrel::runtime::CurrencyObject> Currency;
  std::map<std::string, vantrel::runtime::SkinInfoObject> Skins;
  /// The skins whose missing price has been reported, so each is reported once.
  std::set<std::string> ReportedWithoutPrice;
};

template <class V>
void Fields(V& v, SkinStoreData& d) {
  v("Currency", d.Currency);
  v("Skins", d.Skins);
}

/// What the skin store shows and charges for an item: its price in the store's currency
/// from the store data, or, where the data has none, the item's own price (reported once).
std::int32_t SkinStorePrice(const IPlayerSkinStoreItem& item);

}  // namespace yolkrise
