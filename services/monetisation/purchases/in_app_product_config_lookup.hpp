#pragma once

#include <optional>
#include <string_view>

#include "core/config/records/in_app_product_config.hpp"

namespace yolkrise {

/// A read-only copy of one product of the configuration.
struct InAppProductData {
  std::string ProductID;
  std::string Name;
  bool IsEnabled = false;
  float Price = 0.0f;
  bool RemoveAds = false;
};

/// Products of the configuration (`InAppProducts`) by id.
class InAppProductConfigLookup {
 public:
  /// The first product whose id equals this one exactly; none when there is none.
  static std::optional<InAppProductData> ProductWithKey(std::string_view productId);
  /// Whether purchases are off in the player's country (`DisabledIAPCountryCodes`); the
  /// billing feature installs this rule behind `IAPCountryUtility`.
  static bool IsCurrentCountryDisabledForIAP();
};

}  // namespace yolkrise
