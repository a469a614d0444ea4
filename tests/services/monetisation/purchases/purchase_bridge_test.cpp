// The bridge to the store plug-in on its own: what it tells the plug-in, how it reads the
// plug-in's answers by name, which receipts it lets act, and the billing manager's messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/variable.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/store/receipt_signature.hpp"
#include "engine/store/test_store_key.hpp"
#include "services/monetisation/purchases/billing_manager.hpp"
#include "services/monetisation/purchases/purchase_attribution.hpp"
#include "services/monetisation/purchases/purchase_messages.hpp"
#include "tests/support/purchase_message_log.hpp"

namespace {

using namespace vantrel::billing;
using engine::AndroidBridge;
using engine::AndroidValue;

constexpr const char* kBridgeObject = "BridgeTestBilling";

// The store plug-in as a script: it records each call with its text arguments.
struct BridgeStore {
  std::shared_ptr<engine::ScriptedAndroidPlugin> plugin = std::make_shared<engine::ScriptedAndroidPlugin>();
  std::vector<std::string> calls;
  BridgeStore() {
    for (const char* method : {"initBilling", "buyProduct", "subscribeProduct", "consumeProduct", "restorePurchases",
                               "restorePurchasesOnLaunch", "checkConsumeProduct", "resetPurchases"})
      plugin->On(method, [this, method](const std::vector<AndroidValue>& arguments) {
        std::string call = method;
        // Arguments that are not text are left out, so a recorded call reads like "consumeProduct
        // A".
        for (const AndroidValue& argument : arguments)
          if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
        calls.push_back(call);
        return AndroidValue{};
      });
    AndroidBridge::Install(AndroidBillingHandler::kClassName, plugin);
  }
};

// A plug-in with products A (consumable), B (not consumable), C (subscription) and D
// (consumable), the test key, and a record of what each of its six events raised.
struct BridgeRig {
  // Declared before plugin so that the script is already installed when the plug-in object is
  // built and is still there when it is destroyed.
  BridgeStore store;
  IAPPlugin plugin{kBridgeObject};
  std::vector<std::string> raised;
  // Filled together with raised, so results[i] belongs to the event named in raised[i].
  std::vector<BillingResult> results;
  std::vector<SkuDetails> attributed;

  BridgeRig() {
    // The key and the products are set before Init, since Init passes both to the store.
    plugin.PublicKey = std::string(engine::store::kTestStorePublicKey);
    plugin.SkuList = {{"A", SkuType::Consumable}, {"B", SkuType::NonConsumable}, {"C", SkuType::Subscription},
                      {"D", SkuType::Consumable}};
    plugin.Init();
    // OnPurchaseAttemptCancelled is not recorded here, because whether that event has a listener
    // changes what happens. Tests that want it add their own.
    Record(plugin.OnPurchaseStarted, "started");
    Record(plugin.OnPurchasedComplete, "complete");
    Record(plugin.OnPurchasedFailed, "failed");
    Record(plugin.OnPurchaseRestored, "restored");
    Record(plugin.OnPurchaseAttemptFailed, "attempt-failed");
    PurchaseAttribution::SetRecorder(
        [this](const SkuDetails& details, const std::string&, const std::string&) { attributed.push_back(details); });
  }
  void Record(PurchasedEventHandler& event, std::string name) {
    // The name is captured by value, since the parameter is gone when the event is raised.
    event.AddListener([this, name](const BillingResult& result) {
      raised.push_back(name);
      results.push_back(result);
    });
  }
  // The plug-in calls the billing object by name; the answer arrives with the next frame.
  void Answer(const char* operation, const std::string& text) {
    // SendMessage only queues the answer; DeliverMessages hands it over, so the test can check the
    // outcome straight after this call.
    AndroidBridge::SendMessage(kBridgeObject, operation, text);
    AndroidBridge::DeliverMessages();
  }
};

// A response for the product whose receipt is signed with the test key, or forged.
std::string BridgeResponse(const std::string& sku, bool genuine = true, const std::string& error = {}) {
  const std::string receipt = R"({"productId":")" + sku + R"("})";
  engine::serialization::Json response = engine::serialization::Json::object();
  response["OrderID"] = "GPA.1";
  response["SkuID"] = sku;
  response["Receipt"] = receipt;
  response["Signature"] = engine::store::SignRsaSha1(engine::store::kTestStorePrivateKeyPem, genuine ? receipt : receipt + " ");
  response["Error"] = error;
  response["PriceLocalized"] = 4.5;
  response["PriceCurrencyCode"] = "EUR";
  return engine::serialization::DumpJson(response);
}

TEST(PurchaseBridge, InitTellsThePluginTheKeyThenConsumablesThenTheRestInListOrder) {
  BridgeRig rig;
  ASSERT_FALSE(rig.store.calls.empty());
  // The list is A, B, C, D. The consumables A and D are sent first and the remaining B and C after
  // them, each group keeping its order.
  EXPECT_EQ(rig.store.calls[0], "initBilling " + std::string(engine::store::kTestStorePublicKey) + " A,D B,C");
  // C is a subscription, so the general buy call turns into subscribeProduct.
  rig.plugin.BuyIAPProduct("C");
  rig.plugin.BuyIAPProduct("B");
  // An unlisted product stops before the store: there is no call and no started event, so just the
  // two purchases above are seen.
  rig.plugin.SubscribeIAPProduct("nope");
  rig.plugin.BuyIAPProduct("nope");
  EXPECT_EQ(rig.store.calls, (std::vector<std::string>{rig.store.calls[0], "subscribeProduct C", "buyProduct B"}));
  EXPECT_EQ(rig.raised, (std::vector<std::string>{"started", "started"}));
}

TEST(PurchaseBridge, AVerifiedTransactionActsByTypeAndIsAttributedAForgedOneFails) {
  struct Case {
    const char* sku;
    bool genuine;
    std::vector<std::string> raised;
    std::vector<std::string> storeCalls;  // after initBilling
    std::size_t attributed;
  };
  // B is complete at once. C is attributed but raises none of the recorded events. A is passed on
  // to be consumed and is not reported complete yet. A forged receipt fails and is neither
  // consumed nor attributed, and a genuine one for an unlisted product does nothing at all.
  for (const Case& c : {Case{"B", true, {"complete"}, {}, 1}, Case{"B", false, {"failed"}, {}, 0},
                        Case{"C", true, {}, {}, 1}, Case{"A", true, {}, {"consumeProduct A"}, 1},
                        Case{"A", false, {"failed"}, {}, 0}, Case{"elsewhere", true, {}, {}, 0}}) {
    SCOPED_TRACE(std::string(c.sku) + (c.genuine ? " genuine" : " forged"));
    BridgeRig rig;
    std::vector<std::string> consumed;
    vantrel::observing::Observer<ProductConsumeStartedMessage> consuming = [&](const ProductConsumeStartedMessage& m) {
      consumed.push_back(m.Sku ? m.Sku->ID : "");
    };
    ProductConsumeStartedMessage::AddObserver(consuming);
    rig.Answer("VerifyTransaction", BridgeResponse(c.sku, c.genuine));
    // The observer refers to locals of this round, so it is taken off before they go out of scope.
    ProductConsumeStartedMessage::RemoveObserver(consuming);
    EXPECT_EQ(rig.raised, c.raised);
    // The first call is initBilling from the rig's Init, so the comparison starts at the second.
    EXPECT_EQ(std::vector<std::string>(rig.store.calls.begin() + 1, rig.store.calls.end()), c.storeCalls);
    EXPECT_EQ(consumed.size(), c.storeCalls.size());
    // An ASSERT, because the checks below read the first entry and need it to exist.
    ASSERT_EQ(rig.attributed.size(), c.attributed);
    if (c.attributed) {
      EXPECT_EQ(rig.attributed[0].SkuID, c.sku);
      EXPECT_EQ(rig.attributed[0].PriceLocalized, 4.5);
      EXPECT_EQ(rig.attributed[0].PriceCurrencyCode, "EUR");
    }
    if (!c.genuine) {
      // A forged case raises exactly one event, so index 0 is the failure itself.
      EXPECT_EQ(rig.results[0].Error(), AndroidBillingHandler::kUnverifiedError);
    }
  }
}

TEST(PurchaseBridge, RestoresAndCompletionsAreCheckedAndAnUnlistedProductComesWithoutSku) {
  BridgeRig rig;
  // Unlike a verification, a restore of an unlisted product is still raised, just without a Sku.
  rig.Answer("OnTransactionRestored", BridgeResponse("elsewhere"));
  // A failed check still names the product, as results[1] shows.
  rig.Answer("OnTransactionRestored", BridgeResponse("B", false));
  // A is consumable, but a completion is reported directly and is not sent to be consumed.
  rig.Answer("OnTransactionComplete", BridgeResponse("A"));
  rig.Answer("OnTransactionComplete", BridgeResponse("A", false));
  // This stops the test unless there are four results, which the indexes below rely on.
  ASSERT_EQ(rig.raised, (std::vector<std::string>{"restored", "failed", "complete", "failed"}));
  EXPECT_FALSE(rig.results[0].Sku);
  EXPECT_EQ(rig.results[1].Sku->ID, "B");
  EXPECT_EQ(rig.results[2].Sku->ID, "A");
  EXPECT_TRUE(rig.attributed.empty()) << "only a verified transaction is attributed";
}

TEST(PurchaseBridge, AnswersThatCannotBeReadAreFailedPurchasesWithoutProduct) {
  for (const char* operation : {"VerifyTransaction", "OnTransactionComplete", "OnTransactionFailed",
                                "OnTransactionRestored", "OnTransactionAttemptFailed", "OnTransactionCancel"}) {
    // The last but one text is valid JSON with an error of its own, but its SkuID is a number. The
    // whole answer then counts as unreadable, and its error text is not passed on.
    for (const char* text : {"not json", "[1,2]", "{}", R"({"SkuID": ""})", R"({"SkuID": 5, "Error": "x"})", ""}) {
      SCOPED_TRACE(std::string(operation) + " / " + text);
      // A new rig for each pair, so raised holds the outcome of this one answer.
      BridgeRig rig;
      // With a listener in place, an unreadable cancellation handled as a real one would show up
      // as cancelled.
      rig.plugin.OnPurchaseAttemptCancelled.AddListener([&](const BillingResult&) { rig.raised.push_back("cancelled"); });
      rig.Answer(operation, text);
      ASSERT_EQ(rig.raised, std::vector<std::string>{"failed"});
      EXPECT_FALSE(rig.results[0].Sku);
      EXPECT_EQ(rig.results[0].Error(), IAPPlugin::kUnreadableAnswer);
    }
  }
}

TEST(PurchaseBridge, ACancellationIsRaisedOnlyWhenItsEventHasAListenerTheOthersAlways) {
  BridgeRig rig;
  const std::string cancelled = R"({"SkuID": "B", "Error": "user"})";
  // Nobody listens for cancellations yet, so this one disappears and is not turned into a failure.
  rig.Answer("OnTransactionCancel", cancelled);
  EXPECT_TRUE(rig.raised.empty());
  rig.plugin.OnPurchaseAttemptCancelled.AddListener([&](const BillingResult& r) { rig.raised.push_back("cancelled:" + r.Error()); });
  rig.Answer("OnTransactionCancel", cancelled);
  // An answer without an Error field is still readable as long as it names a product.
  rig.Answer("OnTransactionAttemptFailed", R"({"SkuID": "B"})");
  rig.Answer("OnTransactionFailed", R"({"SkuID": "B", "Error": "declined"})");
  EXPECT_EQ(rig.raised, (std::vector<std::string>{"cancelled:user", "attempt-failed", "failed"}));
}

TEST(PurchaseBridge, ANewerPluginKeepsTheCallbacksWhenAnOlderOneGoes) {
  BridgeStore store;
  // Held by pointer so that it can be destroyed while the newer one, built later under the same
  // object name, lives on.
  auto older = std::make_unique<IAPPlugin>(kBridgeObject);
  IAPPlugin newer(kBridgeObject);
  newer.SkuList = {{"B", SkuType::NonConsumable}};
  std::vector<std::string> failed;
  newer.OnPurchasedFailed.AddListener([&](const BillingResult& r) { failed.push_back(r.Error()); });
  // Going away must not take the callbacks registered under the shared name, as they now belong to
  // the newer plug-in.
  older.reset();
  AndroidBridge::SendMessage(kBridgeObject, "OnTransactionFailed", R"({"SkuID": "B", "Error": "declined"})");
  AndroidBridge::DeliverMessages();
  EXPECT_EQ(failed, std::vector<std::string>{"declined"});
}

// Tells two cases apart: without an error value the result has no response at all, while an empty
// text gives a response whose error is empty.
BillingResult BridgeResult(std::optional<Sku> sku, std::optional<std::string> error) {
  BillingResult result{std::move(sku), std::nullopt};
  if (error) {
    result.Response = PurchaseResponse{};
    result.Response->Error = *error;
  }
  return result;
}

TEST(BillingManagerOutcomes, OnlyACompletionWithoutErrorSucceedsAndAFailureWithoutTextIsAnUnknownStoreError) {
  BridgeStore store;
  BillingManager manager(kBridgeObject);
  yolkrise::testing::PurchaseMessageLog messages;
  const Sku x{"x", SkuType::NonConsumable};
  // The handlers are called directly, so the outcomes depend on the manager alone and no store
  // answer is involved.
  manager.OnPurchaseStarted(BridgeResult(x, std::nullopt));
  manager.OnPurchaseComplete(BridgeResult(x, ""));
  // The same completion again gives a second succeeded message; the manager does not filter out
  // repeats.
  manager.OnPurchaseComplete(BridgeResult(x, ""));
  // An empty error text and a missing response, as in the next call, both become "unknown store
  // error".
  manager.OnPurchaseFailed(BridgeResult(x, ""));
  manager.OnTransactionAttemptFailed(BridgeResult(x, std::nullopt));
  manager.OnPurchaseComplete(BridgeResult(x, "card declined"));
  // There is no error text, but without a product this cannot succeed. It is reported as failed
  // with both texts empty, not as an unknown store error.
  manager.OnPurchaseComplete(BridgeResult(std::nullopt, ""));
  manager.OnTransactionCancelled(BridgeResult(x, std::nullopt));
  manager.OnPurchaseRestored(BridgeResult(x, ""));
  // Only a completion without error text succeeds.
  EXPECT_EQ(messages.described, (std::vector<std::string>{
                               R"(started {"sku":"x"})",
                               R"(succeeded {"sku":"x"})",
                               R"(succeeded {"sku":"x"})",
                               R"(failed {"sku":"x","error":"unknown store error"})",
                               R"(failed {"sku":"x","error":"unknown store error"})",
                               R"(failed {"sku":"x","error":"card declined"})",
                               R"(failed {"sku":"","error":""})",
                               R"(cancelled {"sku":"x","error":""})",
                               R"(restored {"sku":"x"})",
                           }));
}

TEST(BillingManagerOutcomes, OnlyAStringVariableBuysItsProduct) {
  BridgeStore store;
  BillingManager manager(kBridgeObject);
  // Init is never called, so the list is set here directly and no initBilling appears among the
  // calls.
  manager.vrIAPPlugin().SkuList = {{"noads", SkuType::NonConsumable}};
  vantrel::Int32Variable number;
  vantrel::FloatVariable decimal;
  vantrel::StringVariable elsewhere;
  elsewhere.Value = "elsewhere";
  vantrel::StringVariable noads;
  noads.Value = "noads";
  // The null pointer and the two number variables are ignored. The text "elsewhere" is of the
  // right type but names no listed product, so it does not reach the store either.
  for (vantrel::runtime::VantrelConfigAsset* asset :
       std::vector<vantrel::runtime::VantrelConfigAsset*>{nullptr, &number, &decimal, &elsewhere, &noads})
    manager.OnPurchaseItem(asset);
  EXPECT_EQ(store.calls, std::vector<std::string>{"buyProduct noads"});
}

TEST(BillingManagerOutcomes, AMessageWithoutProductOrErrorWritesEmptyTexts) {
  EXPECT_EQ(PurchaseMessageText(Sku{"x"}, nullptr), R"({"sku":"x"})");
  const std::string none;
  // A null pointer leaves the error field out, while a pointer to an empty text writes it empty.
  EXPECT_EQ(PurchaseMessageText(Sku{"x"}, &none), R"({"sku":"x","error":""})");
  EXPECT_EQ(PurchaseMessageText(std::nullopt, &none), R"({"sku":"","error":""})");
  PurchaseResponse response;
  // The three values that must stay out of the log share the word secret, so one search covers
  // them all, while the order number has to remain readable.
  response.Receipt = "secret receipt";
  response.Signature = "secret signature";
  response.Token = "secret token";
  response.SkuID = "x";
  response.OrderID = "GPA.7";
  const std::string logged = DescribeForLog(response);
  EXPECT_NE(logged.find("GPA.7"), std::string::npos);
  EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
}

}  // namespace
