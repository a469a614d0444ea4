#pragma once

#include <memory>

#include "core/features/feature.hpp"
#include "core/game_events/game_event.hpp"
#include "engine/scene/asset_ref.hpp"
#include "services/monetisation/purchases/billing_manager.hpp"
#include "services/monetisation/purchases/game_event_hook.hpp"
#include "services/monetisation/purchases/sku.hpp"

namespace yolkrise {

/// Creates the purchase layer when the feature list starts: the billing manager with the
/// store's public key and the products to sell (from the configuration's `InAppProducts`,
/// unless `UseConfigSkuList` is off), connected to the store plug-in (on the desktop its
/// stand-in, installed here when no other is). A raise of `PurchaseItemEvent` (the purchase
/// buttons') buys the product its `StringVariable` names. It lives with the feature list.
class BillingFeature : public vantrel::features::Feature {
 public:
  vantrel::billing::StoreProducts iOSProducts;
  vantrel::billing::StoreProducts AndroidProducts;
  bool UseConfigSkuList = true;
  engine::AssetRef<vantrel::runtime::GameEvent> PurchaseItemEvent;

  /// The billing object's name, to which the store plug-in addresses its answers.
  static constexpr const char* kBillingObjectName = "VantrelBilling";

  vantrel::features::IFeature* Init(vantrel::features::IContext& context) override;
  /// The plug-in's product list afresh, from the configuration or from `AndroidProducts`.
  void UpdateSkuList();
  /// One product per entry of `InAppProducts`, in order, disabled ones too.
  static vantrel::billing::SkuArray ConfigSkuList();
  vantrel::billing::BillingManager* Manager() const { return m_billingManager.get(); }
  /// The billing feature of the application's feature list; null without one.
  static BillingFeature* OfApplication();

  template <class V>
  friend void Fields(V& v, BillingFeature& f) {
    ConfigAssetFields(v, f);
    v("iOSProducts", f.iOSProducts);
    v("AndroidProducts", f.AndroidProducts);
    v("UseConfigSkuList", f.UseConfigSkuList);
    v("PurchaseItemEvent", f.PurchaseItemEvent);
  }

 private:
  std::unique_ptr<vantrel::billing::BillingManager> m_billingManager;
  vantrel::billing::GameEventHook m_purchaseItem;  // detached before the manager goes
};

}  // namespace yolkrise
