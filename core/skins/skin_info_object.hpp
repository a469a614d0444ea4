#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/skins/currency_object.hpp"
#include "engine/assets/asset_reference.hpp"

namespace vantrel::runtime {

/// One price of a skin: the currency it is paid in and how much of it.
struct SkinCostInfo {
  std::shared_ptr<const CurrencyObject> Currency;
  std::int32_t Cost = 0;
};

template <class V>
void Fields(V& v, SkinCostInfo& c) {
  v("Currency", c.Currency);
  v("Cost", c.Cost);
}

/// A skin of the maker's generic store model: the object template that displays it and its
/// prices, at most one per currency that counts (the first one found).
struct SkinInfoObject {
  engine::AssetReference TemplateAsset;
  std::vector<SkinCostInfo> Costs;

  /// The first price in the currency of that name; none without one.
  std::optional<SkinCostInfo> GetCost(std::string_view currencyName) const;
  /// The first price in that very currency object (not one of the same name); none without one.
  std::optional<SkinCostInfo> GetCost(const CurrencyObject& currency) const;
};

template <class V>
void Fields(V& v, SkinInfoObject& s) {
  v("Costs", s.Costs);
  v("TemplateAsset", s.TemplateAsset);
}

}  // namespace vantrel::runtime
