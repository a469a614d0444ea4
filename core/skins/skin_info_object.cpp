/*
 * Both look-ups share one first-match search and differ only in the test they pass: equal name or
 * same address.
 */
#include "core/skins/skin_info_object.hpp"

#include <algorithm>

namespace vantrel::runtime {

namespace {

template <class Matches>
std::optional<SkinCostInfo> FirstCost(const std::vector<SkinCostInfo>& costs, Matches matches) {
  // The null test must come first, because the currency is dereferenced for the match; prices
  // without one are skipped.
  const auto found = std::find_if(costs.begin(), costs.end(), [&](const SkinCostInfo& cost) { return cost.Currency && matches(*cost.Currency); });
  return found == costs.end() ? std::nullopt : std::optional<SkinCostInfo>(*found);
}

}  // namespace

std::optional<SkinCostInfo> SkinInfoObject::GetCost(std::string_view currencyName) const {
  return FirstCost(Costs, [&](const CurrencyObject& currency) { return currency.CurrencyName == currencyName; });
}

std::optional<SkinCostInfo> SkinInfoObject::GetCost(const CurrencyObject& currency) const {
  // Compares addresses, so a copy does not match.
  return FirstCost(Costs, [&](const CurrencyObject& candidate) { return &candidate == &currency; });
}

}  // namespace vantrel::runtime
