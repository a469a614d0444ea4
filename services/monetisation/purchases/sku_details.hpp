#pragma once

#include <string>

namespace vantrel::billing {

/// The price facts the store sends along with a purchase, read from the same text as the
/// purchase response; attribution reports the purchase with them.
struct SkuDetails {
  std::string SkuID = "com.vantrel.project.id";
  double PriceLocalized = static_cast<double>(1.19f);
  std::string PriceCurrencyCode = "JPY";
};

template <class V>
void Fields(V& v, SkuDetails& d) {
  v("SkuID", d.SkuID);
  v("PriceLocalized", d.PriceLocalized);
  v("PriceCurrencyCode", d.PriceCurrencyCode);
}

}  // namespace vantrel::billing
