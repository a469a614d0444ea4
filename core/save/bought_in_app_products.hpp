#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace yolkrise {

/// A non-consumable product that was bought.
struct BoughtInAppProduct {
  std::string ProductID;
  bool RemoveAds = false;
};

template <class V>
void Fields(V& v, BoughtInAppProduct& r) {
  v("ProductID", r.ProductID);
  v("RemoveAds", r.RemoveAds);
}

/// The non-consumable products bought.
struct BoughtInAppProducts {
  std::vector<BoughtInAppProduct> Products;

  /// Whether a product that removes adverts is among them.
  bool DidPurchasedRemoveAds() const {
    return std::any_of(Products.begin(), Products.end(), [](const BoughtInAppProduct& p) { return p.RemoveAds; });
  }
};

template <class V>
void Fields(V& v, BoughtInAppProducts& r) {
  v("Products", r.Products);
}

}  // namespace yolkrise
