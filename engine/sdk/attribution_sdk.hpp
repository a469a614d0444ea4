#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/sdk_call_record.hpp"

namespace engine {

/// One store purchase as the attribution service records it.
struct AttributionPurchase {
  std::string productId;
  std::string currencyCode;
  std::int32_t quantity = 1;
  double unitPrice = 0.0;
  /// None: the store's receipt identifies the purchase.
  std::optional<std::string> transactionId;
  std::string receipt;
  std::string signature;
};

/// The install-attribution service's SDK as the game uses it. Main thread.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  /// Connects the install; an empty link connects without a deep link.
  virtual void Connect(std::string_view deepLink) = 0;
  virtual void SendEvent(std::string_view name) = 0;
  virtual void Transaction(const AttributionPurchase& purchase) = 0;
  /// The player refused tracking.
  virtual void OptOut() = 0;
};

/// Where the game gets the SDK for its API key. The desktop has no attribution service: unless
/// a test installs its own, the JSON-lines stand-in answers, whatever the key.
class AttributionSdk {
 public:
  AttributionSdk() = delete;
  static IAttributionSdk& ForApiKey(std::string_view apiKey);
  /// Null puts the desktop stand-in back.
  static void Install(std::shared_ptr<IAttributionSdk> sdk);
};

/// The desktop stand-in: every call becomes a line of the analytics events file, network
/// "Tenjin". A receipt is written by its last six characters only, as a log would show it.
class JsonLinesAttributionSdk final : public IAttributionSdk {
 public:
  static constexpr std::string_view kNetwork = "Tenjin";
  void Connect(std::string_view deepLink) override;
  void SendEvent(std::string_view name) override;
  void Transaction(const AttributionPurchase& purchase) override;
  void OptOut() override;
};

/// A fake that keeps every call: "connect" (deep_link), "event" (name), "transaction"
/// (product_id, currency, quantity, unit_price, transaction_id when given, receipt,
/// signature), "opt_out".
class RecordingAttributionSdk final : public IAttributionSdk, public SdkCallRecord {
 public:
  void Connect(std::string_view deepLink) override;
  void SendEvent(std::string_view name) override;
  void Transaction(const AttributionPurchase& purchase) override;
  void OptOut() override;
};

}  // namespace engine
