#pragma once

#include "core/facades/limited_rv_skins_utility.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skin_unlock_rule_bucket.hpp"

namespace yolkrise {

/// The skins won only by watching a video (rules of type `WatchLimitedRV`), offered one at a
/// time in their `Order` between levels, skipping those already unlocked; the position of the
/// next offer is kept in the settings store ("CurrentLimitedSkinIndexKey").
///
/// The list is this manager's own copy of the rule handles, sorted stably by `Order`: the rule
/// database rebuilds its groups whenever rules arrive (remote skins too), and its order is left
/// as it is. A stored position outside the list starts again at the first rule.
class LimitedRVSkinsManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                       public vantrel::runtime::IGameComponent,
                                       public vantrel::runtime::IOrderedGameComponent,
                                       public ILimitedRVSkinsOffer {
  ENGINE_COMPONENT("LimitedRVSkinsManagerComponent")
 public:
  static constexpr const char* kCurrentLimitedSkinIndexKey = "CurrentLimitedSkinIndexKey";
  static constexpr const char* kPopupName = "LimitedRVSkin";

  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::LimitedRVSkinsManager;
  }

  void InitLimitedRVSkins() override;
  bool AllSkinsUnlocked() const;
  SkinUnlockRuleHandle GetCurrentLimitedRVSkiUnlockRule() override;
  bool CanDisplayLimitedRVSkinsPopup() const override;
  void TryToDisplayLimitedRVSkinsPopup() override;

  const SkinUnlockRuleList& LimitedSkinRules() const { return m_rules; }
  static std::int32_t CurrentLimitedSkinIndex();

 protected:
  void OnDestroy() override;

 private:
  void DisplayLimitedRVSkinsPopup();
  void ShowLimitedRVSkinsPopup();
  static void OnPopupDismissed();
  static void StoreIndex(std::int32_t index);

  SkinUnlockRuleList m_rules;
  bool m_rulesFound = false;
};

}  // namespace yolkrise
