#pragma once

#include <optional>
#include <string>

#include "core/observing/typed_observer_message.hpp"
#include "services/monetisation/billing/sku.hpp"

namespace vantrel::billing {

/// Sent by the billing layer as a purchase goes. The sku is missing when the purchase
/// failed before a product was known.
class PurchaseStartedMessage : public observing::TypedObserverMessage<PurchaseStartedMessage> {
 public:
  std::optional<Sku> Product;
};

class PurchaseSucceededMessage : public observing::TypedObserverMessage<PurchaseSucceededMessage> {
 public:
  std::optional<Sku> Product;
  std::string Response;
};

class PurchaseFailedMessage : public observing::TypedObserverMessage<PurchaseFailedMessage> {
 public:
  std::optional<Sku> Product;
  std::string Error;
};

}  // namespace vantrel::billing
