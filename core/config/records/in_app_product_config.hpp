#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// A product of the store (list `InAppProducts`); `Type` is the store product type (0 consumable, 1
/// non-consumable, 2 subscription).
struct InAppProductConfig {
  std::string ProductID;
  std::string Name;
  bool IsEnabled = false;
  float Price = 0.0f;
  std::int32_t Type = 0;
  bool RemoveAds = false;
};

template <class V>
void Fields(V& v, InAppProductConfig& r) {
  v("ProductID", r.ProductID);
  v("Name", r.Name);
  v("IsEnabled", r.IsEnabled);
  v("Price", r.Price);
  v("Type", r.Type);
  v("RemoveAds", r.RemoveAds);
}

}  // namespace yolkrise
