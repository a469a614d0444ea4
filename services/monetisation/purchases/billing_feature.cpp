/*
 * Builds the billing manager, gives its plug-in the public key and the products, and then starts
 * it. Purchase events are hooked to the manager after that, and the country check for purchases is
 * installed last. The product list can be refilled later without building a new manager.
 */
#include "services/monetisation/purchases/billing_feature.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/iap_country_utility.hpp"
#include "core/logging/log_utility.hpp"
#include "core/startup/game_context.hpp"
#include "engine/platform/paths.hpp"
#include "engine/store/iap_plugin_stand_in.hpp"
#include "services/monetisation/purchases/in_app_product_config_lookup.hpp"

namespace yolkrise {

namespace {

// The configuration's number of a store product type; an unknown one sells as consumable,
// which the store never keeps as owned.
vantrel::billing::SkuType SkuTypeOf(std::int32_t type) {
  using vantrel::billing::SkuType;
  if (type == static_cast<std::int32_t>(SkuType::NonConsumable)) return SkuType::NonConsumable;
  if (type == static_cast<std::int32_t>(SkuType::Subscription)) return SkuType::Subscription;
  return SkuType::Consumable;
}

}  // namespace

vantrel::features::IFeature* BillingFeature::Init(vantrel::features::IContext&) {
  engine::store::IapPluginStandIn::EnsureInstalled(engine::Paths::PersistentDataPath() / engine::store::Store::kOwnedFileName,
                                                  kBillingObjectName);
  // The hooked callback holds a plain pointer to the manager, so it goes first when a repeated
  // Init replaces the manager.
  m_purchaseItem.Detach();
  // Destroys the old manager before the new one is made; assignment alone would let two exist for
  // a moment under the same object name.
  m_billingManager.reset();
  m_billingManager = std::make_unique<vantrel::billing::BillingManager>(kBillingObjectName);
  m_billingManager->vrIAPPlugin().PublicKey = AndroidProducts.PublicKey;
  // The key and the list are filled in before the plug-in's Init below, so that it starts with
  // both.
  UpdateSkuList();
  vantrel::runtime::LogUtility::Verbose("[BILLING FEATURE] == IAP PLUGIN INIT ==================================================");
  m_billingManager->vrIAPPlugin().Init();
  m_purchaseItem.Attach(PurchaseItemEvent, [manager = m_billingManager.get()](vantrel::runtime::VantrelConfigAsset* sku) {
    manager->OnPurchaseItem(sku);
  });
  IAPCountryUtility::Install(&InAppProductConfigLookup::IsCurrentCountryDisabledForIAP);
  return this;
}

void BillingFeature::UpdateSkuList() {
  // Before Init there is no manager to fill, and Init calls this itself once there is one.
  if (!m_billingManager) return;
  m_billingManager->vrIAPPlugin().SkuList = UseConfigSkuList ? ConfigSkuList() : AndroidProducts.SkuList;
}

// Without a configuration the list is empty; it does not fall back to AndroidProducts.
vantrel::billing::SkuArray BillingFeature::ConfigSkuList() {
  vantrel::billing::SkuArray skus;
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig())
    for (const InAppProductConfig& product : config->InAppProducts)
      skus.push_back({product.ProductID, SkuTypeOf(product.Type)});
  return skus;
}

// The plain pointer does not keep the feature alive, so callers should not hold it beyond the
// feature list.
BillingFeature* BillingFeature::OfApplication() { return GameContext::FindFeature<BillingFeature>().get(); }

}  // namespace yolkrise
