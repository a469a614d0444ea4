#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The configured part of one skin unlock rule (list `PlayerSkinUnlockRules`); `RuleType` is the
/// rule type's number.
struct PlayerSkinUnlockRuleConfig {
  std::string RuleID;
  bool IsEnabled = false;
  std::int32_t RuleType = 0;
  bool IsPurchaseable = false;
  std::int32_t PurchaseCost = 0;
  std::int32_t RequiredProgress = 0;
  bool IsSecret = false;
  std::int32_t Order = 0;
  bool IsEvent = false;
  bool InInactiveRewardPool = false;
};

template <class V>
void Fields(V& v, PlayerSkinUnlockRuleConfig& r) {
  v("RuleID", r.RuleID);
  v("IsEnabled", r.IsEnabled);
  v("RuleType", r.RuleType);
  v("IsPurchaseable", r.IsPurchaseable);
  v("PurchaseCost", r.PurchaseCost);
  v("RequiredProgress", r.RequiredProgress);
  v("IsSecret", r.IsSecret);
  v("Order", r.Order);
  v("IsEvent", r.IsEvent);
  v("InInactiveRewardPool", r.InInactiveRewardPool);
}

}  // namespace yolkrise
