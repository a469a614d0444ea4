/*
 * Holds one house tier as plain data; the visitor function passes each member by reference, so a
 * visitor can either read or fill it.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// One tier of the house (list `HouseProgression`).
struct HouseProgressionConfig {
  // Lookup takes the first entry with this number, so a repeated tier is never found.
  std::int32_t HouseTier = 0;
  std::int32_t CoinsGenerated = 0;
  std::string UpgradeType;
  std::int32_t UpgradeRequirement = 0;
  std::int32_t CoinRequirement = 0;
  std::string RequirementText;
};

template <class V>
void Fields(V& v, HouseProgressionConfig& r) {
  v("HouseTier", r.HouseTier);
  v("CoinsGenerated", r.CoinsGenerated);
  v("UpgradeType", r.UpgradeType);
  v("UpgradeRequirement", r.UpgradeRequirement);
  v("CoinRequirement", r.CoinRequirement);
  v("RequirementText", r.RequirementText);
}

}  // namespace yolkrise
