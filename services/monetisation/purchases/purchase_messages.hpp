#pragma once

#include <optional>
#include <string>

#include "core/observing/typed_observer_message.hpp"
#include "services/monetisation/purchases/purchase_response.hpp"
#include "services/monetisation/purchases/sku.hpp"

namespace vantrel::billing {

/// The text form of a purchase message: compact JSON, the product's id (empty without a
/// product) and, for a failure or cancellation, the error.
std::string PurchaseMessageText(const std::optional<billing::Sku>& sku, const std::string* error);

/// A purchase message carrying the product, the store's response or an error; each is
/// sent by the billing manager (the start and consumption by the bridge) and disposed of
/// after it was sent. The product is missing when the store answered without one of the list.
template <class T>
class SkuMessage : public observing::TypedObserverMessage<T> {
 public:
  std::optional<billing::Sku> Sku;

  std::string ToString() const { return PurchaseMessageText(Sku, nullptr); }
  static void NotifyObservers(std::optional<billing::Sku> sku) {
    T message;
    message.Sku = std::move(sku);
    observing::TypedObserverMessage<T>::NotifyAndDispose(message);
  }
};

template <class T>
class ResponseMessage : public observing::TypedObserverMessage<T> {
 public:
  std::optional<PurchaseResponse> Response;
  std::optional<billing::Sku> Sku;

  std::string ToString() const { return PurchaseMessageText(Sku, nullptr); }
  static void NotifyObservers(std::optional<billing::Sku> sku, std::optional<PurchaseResponse> response) {
    T message;
    message.Sku = std::move(sku);
    message.Response = std::move(response);
    observing::TypedObserverMessage<T>::NotifyAndDispose(message);
  }
};

template <class T>
class ErrorMessage : public observing::TypedObserverMessage<T> {
 public:
  std::optional<billing::Sku> Sku;
  std::string Error;

  std::string ToString() const { return PurchaseMessageText(Sku, &Error); }
  static void NotifyObservers(std::optional<billing::Sku> sku, std::string error) {
    T message;
    message.Sku = std::move(sku);
    message.Error = std::move(error);
    observing::TypedObserverMessage<T>::NotifyAndDispose(message);
  }
};

class PurchaseStartedMessage : public SkuMessage<PurchaseStartedMessage> {};
class PurchaseSucceededMessage : public ResponseMessage<PurchaseSucceededMessage> {};
class PurchaseFailedMessage : public ErrorMessage<PurchaseFailedMessage> {};
class PurchaseCancelledMessage : public ErrorMessage<PurchaseCancelledMessage> {};
class PurchaseRestoredMessage : public ResponseMessage<PurchaseRestoredMessage> {};
/// A bought consumable starts being consumed (sent by the bridge).
class ProductConsumeStartedMessage : public SkuMessage<ProductConsumeStartedMessage> {};

}  // namespace vantrel::billing
