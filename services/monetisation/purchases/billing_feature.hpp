#pragma once

#include <memory>

#include "core/features/feature.hpp"
#include "services/monetisation/purchases/billing_manager.hpp"
#include "services/monetisation/purchases/sku.hpp"

namespace yolkrise {

/// Creates the purchase layer when the feature list starts: the billing manager with the
/// store's public key and the products to sell (from the configuration's `InAppProducts`,
/// unless `UseConfigSkuList` is off), connected to the store. It lives with the feature list.
class BillingFeature : public vantrel::features::Feature {
 public:
  vantrel::billing::StoreProducts iOSProducts;
  vantrel::billing::StoreProducts AndroidProducts;
  bool UseConfigSkuList = true;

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
  }

 private:
  std::unique_ptr<vantrel::billing::BillingManager> m_billingManager;
};

}  // namespace yolkrise
