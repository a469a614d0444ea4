#pragma once

#include <optional>
#include <string>

#include "core/observing/typed_observer_message.hpp"
#include "services/monetisation/purchases/sku.hpp"

namespace vantrel::billing {

/// The purchase layer's messages, each sent by the billing manager. The product is missing
/// when the store answered without one.
template <class T>
class PurchaseMessage : public observing::TypedObserverMessage<T> {
 public:
  std::optional<billing::Sku> Sku;
  /// The store's purchase response, or the error text.
  std::string Text;

  static void Send(std::optional<billing::Sku> sku, std::string text) {
    T message;
    message.Sku = std::move(sku);
    message.Text = std::move(text);
    observing::TypedObserverMessage<T>::NotifyAndDispose(message);
  }
};

class PurchaseStartedMessage : public PurchaseMessage<PurchaseStartedMessage> {};
class PurchaseSucceededMessage : public PurchaseMessage<PurchaseSucceededMessage> {};
class PurchaseFailedMessage : public PurchaseMessage<PurchaseFailedMessage> {};
class PurchaseCancelledMessage : public PurchaseMessage<PurchaseCancelledMessage> {};
class PurchaseRestoredMessage : public PurchaseMessage<PurchaseRestoredMessage> {};

}  // namespace vantrel::billing
