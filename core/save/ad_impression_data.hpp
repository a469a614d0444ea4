/*
 * Four counters that start at 0, with the function that hands each to a visitor under its stored
 * key.
 */
#pragma once

#include <cstdint>

namespace yolkrise {

/// Advert and purchase counters.
struct AdImpressionData {
  std::int32_t TotalRVImpressions = 0;
  std::int32_t TotalInterstitialImpressions = 0;
  std::int32_t TotalBannerImpressions = 0;
  std::int32_t TotalIAPPurchases = 0;
};

// The quoted keys are the stored names, so changing one separates the member from existing saves.
template <class V>
void Fields(V& v, AdImpressionData& r) {
  v("TotalRVImpressions", r.TotalRVImpressions);
  v("TotalInterstitialImpressions", r.TotalInterstitialImpressions);
  v("TotalBannerImpressions", r.TotalBannerImpressions);
  v("TotalIAPPurchases", r.TotalIAPPurchases);
}

}  // namespace yolkrise
