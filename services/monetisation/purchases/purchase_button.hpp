#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// The title screen's remove-ads button: a press on the button of its object buys the
/// product through the application's billing feature (the product of the configuration
/// that removes adverts, unless `ProductID` names one).
class PurchaseButton final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PurchaseButton")
 public:
  std::string ProductID;

  /// Buys the product; nothing (logged) without a billing feature or a product.
  void Purchase();

  template <class V>
  friend void Fields(V& v, PurchaseButton& b) {
    v("ProductID", b.ProductID);
  }

 protected:
  void Start() override;
};

}  // namespace yolkrise
