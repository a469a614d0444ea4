// Feeds arbitrary texts to the store bridge's callbacks as the store plug-in would send them:
// the first byte picks the callback, the rest is its text. Whatever the text holds: one event
// is raised at most; a completed or restored purchase is raised only with a receipt that
// carries the store key's signature; and an answer that is not a JSON object, or names no
// product, is a failure without product.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/android_bridge.hpp"
#include "engine/store/receipt_signature.hpp"
#include "engine/store/test_store_key.hpp"
#include "fuzz/fuzz_input.hpp"
#include "services/monetisation/purchases/iap_plugin.hpp"
#include "services/monetisation/purchases/purchase_response.hpp"

namespace {

using namespace vantrel::billing;

constexpr const char* kObject = "FuzzBilling";
constexpr const char* kCallbacks[] = {"VerifyTransaction",     "OnTransactionComplete",      "OnTransactionFailed",
                                      "OnTransactionRestored", "OnTransactionAttemptFailed", "OnTransactionCancel"};

IAPPlugin& Plugin() {
  static IAPPlugin* plugin = [] {
    auto store = std::make_shared<engine::ScriptedAndroidPlugin>();
    for (const char* method : {"initBilling", "buyProduct", "subscribeProduct", "consumeProduct"})
      store->On(method, [](const std::vector<engine::AndroidValue>&) { return engine::AndroidValue{}; });
    engine::AndroidBridge::Install(AndroidBillingHandler::kClassName, store);
    auto* made = new IAPPlugin(kObject);
    made->PublicKey = std::string(engine::store::kTestStorePublicKey);
    made->SkuList = {{"coins", SkuType::Consumable}, {"noads", SkuType::NonConsumable}, {"vip", SkuType::Subscription}};
    made->Init();
    return made;
  }();
  return *plugin;
}

struct Raised {
  int count = 0;
  bool granted = false;  // a completion or a restore
  BillingResult last;
};

bool Genuine(const BillingResult& result) {
  return result.Response &&
         engine::store::VerifyRsaSha1(engine::store::kTestStorePublicKey, result.Response->Receipt,
                                      result.Response->Signature);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = yolkrise::fuzz::InputText(data, size);
  if (input.empty()) return 0;
  IAPPlugin& plugin = Plugin();
  Raised raised;
  auto record = [&raised](bool grants) {
    return [&raised, grants](const BillingResult& result) {
      ++raised.count;
      raised.granted |= grants;
      raised.last = result;
    };
  };
  const std::vector<int> ids = {plugin.OnPurchasedComplete.AddListener(record(true)),
                                plugin.OnPurchaseRestored.AddListener(record(true)),
                                plugin.OnPurchasedFailed.AddListener(record(false)),
                                plugin.OnPurchaseAttemptFailed.AddListener(record(false)),
                                plugin.OnPurchaseAttemptCancelled.AddListener(record(false))};
  const char* callback = kCallbacks[static_cast<unsigned char>(input[0]) % std::size(kCallbacks)];
  const std::string text(input.substr(1));
  engine::AndroidBridge::SendMessage(kObject, callback, text);
  engine::AndroidBridge::DeliverMessages();
  plugin.OnPurchasedComplete.RemoveListener(ids[0]);
  plugin.OnPurchaseRestored.RemoveListener(ids[1]);
  plugin.OnPurchasedFailed.RemoveListener(ids[2]);
  plugin.OnPurchaseAttemptFailed.RemoveListener(ids[3]);
  plugin.OnPurchaseAttemptCancelled.RemoveListener(ids[4]);

  if (raised.count > 1) std::abort();
  if (raised.granted && !Genuine(raised.last)) std::abort();
  const auto response = ReadPurchaseResponse(text);
  if ((!response || response->SkuID.empty()) && (raised.count != 1 || raised.granted || raised.last.Sku)) std::abort();
  return 0;
}
