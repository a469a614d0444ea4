#pragma once

#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/android_bridge.hpp"
#include "engine/store/store.hpp"

namespace engine::store {

/// The desktop's answer for the maker's store plug-in, "com.vantrel.engineplugins.iap.IapPlugin",
/// over the stand-in `Store`. Its static methods are those of the phone's plug-in
/// ("initBilling", "buyProduct", "subscribeProduct", "consumeProduct", "checkConsumeProduct",
/// "restorePurchases", "restorePurchasesOnLaunch", "resetPurchases", "IsHelperSetup",
/// "GetLocalizedPrice", "GetPriceCurrencyCode"), and like it it answers through the Android
/// bridge, by method name on the billing object, with the purchase response as JSON:
/// "VerifyTransaction" for a bought product (then "OnTransactionComplete" once a consumable
/// is consumed), "OnTransactionFailed", "OnTransactionCancel" and, for each owned product on a
/// restore, "OnTransactionRestored". Every receipt is signed with the private key it was given
/// (RSA-SHA1, Base64 in `Signature`), so the game checks it as it would a phone store's.
class IapPluginStandIn final : public AndroidPlugin {
 public:
  static constexpr std::string_view kClassName = "com.vantrel.engineplugins.iap.IapPlugin";
  static constexpr std::string_view kPackageName = "com.vantrel.yolkriseandroid";
  static constexpr double kPrice = 0.99;
  static constexpr std::string_view kCurrency = "USD";

  /// `receiverObject`: the name of the object the answers are addressed to.
  IapPluginStandIn(std::filesystem::path ownedFile, std::string receiverObject, std::string privateKeyPem);

  AndroidValue CallStatic(std::string_view method, const std::vector<AndroidValue>& arguments) override;

  /// The stand-in store behind it: tests script its answers.
  Store& GetStore() { return m_store; }
  /// What "initBilling" was given: the key and the two joined id lists.
  const std::string& PublicKey() const { return m_publicKey; }
  const std::string& Consumables() const { return m_consumables; }
  const std::string& NonConsumables() const { return m_nonConsumables; }

  /// Installs a new stand-in signing with the test key, in place of the one installed before,
  /// unless another plug-in of the class is installed (a test's own script); the new
  /// stand-in, or null when another plug-in answers.
  static std::shared_ptr<IapPluginStandIn> EnsureInstalled(std::filesystem::path ownedFile, std::string receiverObject);
  /// The stand-in last installed by `EnsureInstalled`, while it is still installed.
  static std::shared_ptr<IapPluginStandIn> Installed();

 private:
  void Answer(std::string_view operation, const std::string& sku, const std::string& receipt, const std::string& error,
              bool restored);
  bool IsConsumable(const std::string& sku) const;

  Store m_store;
  std::string m_receiverObject;
  std::string m_privateKeyPem;
  std::string m_publicKey;
  std::string m_consumables;
  std::string m_nonConsumables;
  std::multimap<std::string, std::string> m_awaitingConsumption;  // bought consumables not consumed yet, with receipts
  long long m_orders = 0;
};

}  // namespace engine::store
