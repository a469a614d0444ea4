#include "services/monetisation/purchases/in_app_product_config_lookup.hpp"

#include "core/config/shared_app_config.hpp"
#include "core/facades/location_service.hpp"
#include "services/monetisation/country_codes.hpp"

namespace yolkrise {

std::optional<InAppProductData> InAppProductConfigLookup::ProductWithKey(std::string_view productId) {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return std::nullopt;
  for (const InAppProductConfig& p : config->InAppProducts)
    if (p.ProductID == productId) return InAppProductData{p.ProductID, p.Name, p.IsEnabled, p.Price, p.RemoveAds};
  return std::nullopt;
}

bool InAppProductConfigLookup::IsCurrentCountryDisabledForIAP() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config && IsCountryListed(config->GameConfig.DisabledIAPCountryCodes,
                                   vantrel::online::LocationFeature::CurrentLocation());
}

}  // namespace yolkrise
