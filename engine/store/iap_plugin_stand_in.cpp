#include "engine/store/iap_plugin_stand_in.hpp"

#include <chrono>
#include <mutex>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/store/receipt_signature.hpp"
#include "engine/store/test_store_key.hpp"

namespace engine::store {

namespace {

std::vector<std::string> SplitIds(const std::string& joined) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (start <= joined.size()) {
    const std::size_t comma = std::min(joined.find(',', start), joined.size());
    if (comma > start) ids.push_back(joined.substr(start, comma - start));
    start = comma + 1;
  }
  return ids;
}

std::string TextArgument(const std::vector<AndroidValue>& arguments, std::size_t index, std::string_view method) {
  const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
  if (!text) throw AndroidBridgeError(std::string(IapPluginStandIn::kClassName) + "." + std::string(method) + ": argument " +
                                      std::to_string(index + 1) + " is not a text");
  return *text;
}

std::mutex& InstalledMutex() {
  static std::mutex mutex;
  return mutex;
}

std::weak_ptr<IapPluginStandIn>& InstalledStandIn() {
  static std::weak_ptr<IapPluginStandIn> installed;
  return installed;
}

}  // namespace

IapPluginStandIn::IapPluginStandIn(std::filesystem::path ownedFile, std::string receiverObject, std::string privateKeyPem)
    : m_store(std::move(ownedFile),
              {[this](const std::string& sku, const std::string& receipt) {
                 if (IsConsumable(sku)) m_awaitingConsumption.emplace(sku, receipt);
                 Answer("VerifyTransaction", sku, receipt, {}, false);
               },
               [this](const std::string& sku, const std::string& error) { Answer("OnTransactionFailed", sku, {}, error, false); },
               [this](const std::string& sku, const std::string& error) { Answer("OnTransactionCancel", sku, {}, error, false); },
               [this](const std::string& sku, const std::string& receipt) {
                 Answer("OnTransactionRestored", sku, receipt, {}, true);
               }}),
      m_receiverObject(std::move(receiverObject)),
      m_privateKeyPem(std::move(privateKeyPem)) {}

bool IapPluginStandIn::IsConsumable(const std::string& sku) const {
  for (const std::string& id : SplitIds(m_nonConsumables))
    if (id == sku) return false;
  return true;
}

void IapPluginStandIn::Answer(std::string_view operation, const std::string& sku, const std::string& receipt,
                              const std::string& error, bool restored) {
  using serialization::Json;
  const long long order = ++m_orders;
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  Json response = Json::object();
  response["OrderID"] = "TEST." + std::to_string(order);
  response["PackageName"] = kPackageName;
  response["SkuID"] = sku;
  response["PurchaseTime"] = static_cast<long long>(now.count());
  response["PurchaseState"] = error.empty() ? 0 : 1;
  response["DeveloperPayload"] = "";
  response["Signature"] = receipt.empty() ? std::string() : SignRsaSha1(m_privateKeyPem, receipt);
  response["ItemType"] = IsConsumable(sku) ? 0 : 1;
  response["Receipt"] = receipt;
  response["TransactorID"] = "";
  response["Error"] = error;
  response["Token"] = receipt.empty() ? std::string() : "token." + std::to_string(order);
  response["PurchaseData"] = receipt;
  response["Restored"] = restored;
  response["PriceLocalized"] = kPrice;
  response["PriceCurrencyCode"] = kCurrency;
  AndroidBridge::SendMessage(m_receiverObject, std::string(operation), serialization::DumpJson(response));
}

AndroidValue IapPluginStandIn::CallStatic(std::string_view method, const std::vector<AndroidValue>& arguments) {
  if (method == "initBilling") {
    m_publicKey = TextArgument(arguments, 0, method);
    m_consumables = TextArgument(arguments, 1, method);
    m_nonConsumables = TextArgument(arguments, 2, method);
    m_store.Connect(SplitIds(m_nonConsumables));
    return {};
  }
  if (method == "buyProduct" || method == "subscribeProduct") {
    m_store.Buy(TextArgument(arguments, 0, method));
    return {};
  }
  if (method == "consumeProduct") {
    const std::string sku = TextArgument(arguments, 0, method);
    const auto awaiting = m_awaitingConsumption.find(sku);
    if (awaiting == m_awaitingConsumption.end()) {
      Answer("OnTransactionFailed", sku, {}, "Nothing of " + sku + " is waiting to be consumed", false);
      return {};
    }
    const std::string receipt = awaiting->second;
    m_awaitingConsumption.erase(awaiting);
    // A consumed purchase is complete, with the receipt it was verified with.
    Answer("OnTransactionComplete", sku, receipt, {}, false);
    return {};
  }
  if (method == "checkConsumeProduct") return {};
  if (method == "restorePurchases" || method == "restorePurchasesOnLaunch") {
    m_store.Restore();
    return {};
  }
  if (method == "resetPurchases") {
    m_store.ResetPurchases();
    m_awaitingConsumption.clear();
    return {};
  }
  if (method == "IsHelperSetup") return m_store.IsConnected();
  if (method == "GetLocalizedPrice") return kPrice;
  if (method == "GetPriceCurrencyCode") return std::string(kCurrency);
  throw AndroidBridgeError("no static method " + std::string(method) + " of " + std::string(kClassName));
}

std::shared_ptr<IapPluginStandIn> IapPluginStandIn::EnsureInstalled(std::filesystem::path ownedFile,
                                                                    std::string receiverObject) {
  std::lock_guard lock(InstalledMutex());
  // Only the bridge holds a stand-in: while it lives, it is the one installed. A new start of
  // the game (on its own data folder) replaces it; another plug-in stays.
  if (AndroidBridge::HasPlugin(kClassName) && !InstalledStandIn().lock()) return nullptr;
  auto standIn = std::make_shared<IapPluginStandIn>(std::move(ownedFile), std::move(receiverObject),
                                                    std::string(kTestStorePrivateKeyPem));
  AndroidBridge::Install(kClassName, standIn);
  InstalledStandIn() = standIn;
  return standIn;
}

std::shared_ptr<IapPluginStandIn> IapPluginStandIn::Installed() {
  std::lock_guard lock(InstalledMutex());
  if (!AndroidBridge::HasPlugin(kClassName)) return nullptr;
  return InstalledStandIn().lock();
}

}  // namespace engine::store
