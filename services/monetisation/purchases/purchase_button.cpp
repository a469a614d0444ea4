#include "services/monetisation/purchases/purchase_button.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "services/monetisation/purchases/billing_feature.hpp"

namespace yolkrise {

namespace {

std::string RemoveAdsProductId() {
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig())
    for (const InAppProductConfig& product : config->InAppProducts)
      if (product.RemoveAds) return product.ProductID;
  return {};
}

}  // namespace

void PurchaseButton::Start() {
  if (auto* button = GetGameObject().GetComponent<engine::ui::Button>()) button->OnClick().AddListener([this] { Purchase(); });
}

void PurchaseButton::Purchase() {
  const std::string product = ProductID.empty() ? RemoveAdsProductId() : ProductID;
  BillingFeature* billing = BillingFeature::OfApplication();
  if (!billing || !billing->Manager() || product.empty()) {
    vantrel::runtime::LogUtility::Warning("No purchase: no billing feature or no product to buy");
    return;
  }
  billing->Manager()->Purchase(product);
}

}  // namespace yolkrise
