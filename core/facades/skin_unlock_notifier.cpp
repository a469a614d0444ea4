/*
 * Announces an unlocked skin with a toast built from its rule; player skins of two rule types also
 * raise an event first.
 */
#include "core/facades/skin_unlock_notifier.hpp"

#include "core/logging/toast.hpp"
#include "core/skins/skin_unlock_rule.hpp"

namespace yolkrise {

void SkinUnlockNotifier::HandlePlayerSkinUnlocked(const SkinUnlockRule* rule) {
  // Without a rule there is neither an event nor a toast.
  if (!rule) return;
  if (rule->RuleType == SkinUnlockRuleType::ChangePlayerName) s_changePlayerName.Raise();
  if (rule->RuleType == SkinUnlockRuleType::PurchaseNoAds) s_purchaseNoAds.Raise();
  vantrel::runtime::Toast::ShowToast("Skin unlocked: " + rule->PlayerSkinStoreItemKey(), false);
}

void SkinUnlockNotifier::HandleHouseSkinUnlocked(const SkinUnlockRule* rule) {
  // House skins raise no event, whatever the rule's type.
  if (rule) vantrel::runtime::Toast::ShowToast("Skin unlocked: " + rule->PlayerSkinStoreItemKey(), false);
}

void SkinUnlockNotifier::Reset() {
  s_changePlayerName = {};
  s_purchaseNoAds = {};
}

}  // namespace yolkrise
