// The store plug-in's desktop stand-in and the receipt signatures it makes: every answer goes
// to the billing object by name as a purchase response, and only the key pair's holder can
// sign a receipt that checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/android_bridge.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/store/iap_plugin_stand_in.hpp"
#include "engine/store/receipt_signature.hpp"
#include "engine/store/test_store_key.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::AndroidBridge;
using engine::store::IapPluginStandIn;
using engine::store::Store;

constexpr const char* kStandInObject = "StandInBilling";

// The answers addressed to the billing object, as (operation, parsed response) in order.
struct StandInAnswers {
  std::vector<std::pair<std::string, engine::serialization::Json>> received;
  // Registers one receiver for each operation. The lambdas hold this, so the object must stay
  // where it was built; the operation pointer refers to a string literal, which outlives them.
  StandInAnswers() {
    for (const char* operation : {"VerifyTransaction", "OnTransactionComplete", "OnTransactionFailed",
                                  "OnTransactionCancel", "OnTransactionRestored"})
      AndroidBridge::SetReceiver(kStandInObject, operation, [this, operation](const std::string& text) {
        received.emplace_back(operation, *engine::serialization::ParseJson(text));
      });
  }
  // Drops the payloads, so a test can compare the whole order of answers at once.
  std::vector<std::string> Operations() const {
    std::vector<std::string> names;
    for (const auto& entry : received) names.push_back(entry.first);
    return names;
  }
};

struct StandInRig {
  yolkrise::testing::TempDir dir;
  std::shared_ptr<IapPluginStandIn> standIn =
      IapPluginStandIn::EnsureInstalled(dir.Path() / Store::kOwnedFileName, kStandInObject);
  StandInAnswers answers;
  StandInRig() {
    // The arguments go by position: public key, consumable products, non-consumable products, the
    // lists being separated by commas.
    AndroidBridge::CallStatic(IapPluginStandIn::kClassName, "initBilling",
                              {std::string(engine::store::kTestStorePublicKey), std::string("coins,gems"), std::string("noads")});
    // Purchases succeed unless a test sets another answer after making the rig.
    standIn->GetStore().SetScriptedAnswer(Store::Answer::Buy);
  }
  // The sku is passed even when it is empty, so restorePurchases gets one empty text as its
  // argument.
  void Call(const char* method, std::string sku = {}) {
    AndroidBridge::CallStatic(IapPluginStandIn::kClassName, method, {sku});
    // Answers wait in the bridge until they are delivered. Doing so here means they are in
    // received by the time Call returns.
    AndroidBridge::DeliverMessages();
  }
};

// Checks the signature against the receipt text exactly as it was sent, so a receipt that was
// parsed and written again could fail.
bool Checks(const engine::serialization::Json& response) {
  return engine::store::VerifyRsaSha1(engine::store::kTestStorePublicKey, response["Receipt"].get<std::string>(),
                                      response["Signature"].get<std::string>());
}

TEST(ReceiptSignature, OnlyTheSignedTextWithItsKeyChecks) {
  const std::string receipt = R"({"productId":"noads"})";
  const std::string signature = engine::store::SignRsaSha1(engine::store::kTestStorePrivateKeyPem, receipt);
  // Signing reports failure with an empty signature, as the last check of this test shows, so the
  // cases below would be pointless without this.
  ASSERT_FALSE(signature.empty());
  EXPECT_TRUE(engine::store::VerifyRsaSha1(engine::store::kTestStorePublicKey, receipt, signature));
  struct Case {
    std::string key, text, signature, reason;
  };
  // A genuine signature by the same key over other text, so it can be refused only because it
  // doesn't belong to this receipt.
  const std::string otherSignature = engine::store::SignRsaSha1(engine::store::kTestStorePrivateKeyPem, "other");
  // Each case spoils one input and leaves the others valid: a single added space in the text, a
  // foreign, empty or unreadable signature, then an absent or unusable key. The expected reason
  // proves that the refusal came from that input.
  for (const Case& c : {Case{std::string(engine::store::kTestStorePublicKey), receipt + " ", signature, "does not match"},
                        Case{std::string(engine::store::kTestStorePublicKey), receipt, otherSignature, "does not match"},
                        Case{std::string(engine::store::kTestStorePublicKey), receipt, "", "not signed"},
                        Case{std::string(engine::store::kTestStorePublicKey), receipt, "%%%", "not Base64"},
                        Case{"", receipt, signature, "no public key"},
                        Case{"bm90IGEga2V5", receipt, signature, "not a DER public key"}}) {
    std::string reason;
    EXPECT_FALSE(engine::store::VerifyRsaSha1(c.key, c.text, c.signature, &reason)) << c.reason;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
  EXPECT_TRUE(engine::store::SignRsaSha1("not a key", receipt).empty());
}

TEST(IapPluginStandIn, ABoughtProductIsVerifiedByNameWithASignedReceiptAndAConsumableCompletesWhenConsumed) {
  StandInRig rig;
  EXPECT_EQ(rig.standIn->Consumables(), "coins,gems");
  EXPECT_EQ(rig.standIn->NonConsumables(), "noads");
  EXPECT_EQ(rig.standIn->PublicKey(), engine::store::kTestStorePublicKey);
  rig.Call("buyProduct", "noads");
  rig.Call("buyProduct", "coins");
  // Buying a consumable stops at verification; consuming it is what completes the transaction.
  rig.Call("consumeProduct", "coins");
  rig.Call("consumeProduct", "coins");  // consumed already: nothing waits
  // In order: noads bought, coins bought, coins consumed, and the second consume refused.
  ASSERT_EQ(rig.answers.Operations(), (std::vector<std::string>{"VerifyTransaction", "VerifyTransaction",
                                                                "OnTransactionComplete", "OnTransactionFailed"}));
  // This refers to an element of received, so it must not be used after the list is cleared
  // further down.
  const auto& bought = rig.answers.received[0].second;
  EXPECT_EQ(bought["SkuID"], "noads");
  EXPECT_EQ(bought["Error"], "");
  EXPECT_EQ(bought["ItemType"], 1);
  EXPECT_EQ(bought["PriceCurrencyCode"], "USD");
  EXPECT_TRUE(Checks(bought));
  EXPECT_TRUE(Checks(rig.answers.received[2].second)) << "the completion carries the verified receipt";
  EXPECT_NE(rig.answers.received[3].second["Error"].get<std::string>(), "");
  // The consumed coins are no longer owned, which is also why the restore below gives one answer.
  EXPECT_EQ(rig.standIn->GetStore().OwnedProducts(), std::vector<std::string>{"noads"});

  // Empties the list so that the next comparison sees the restore's answers alone.
  rig.answers.received.clear();
  rig.Call("restorePurchases");
  ASSERT_EQ(rig.answers.Operations(), std::vector<std::string>{"OnTransactionRestored"});
  EXPECT_EQ(rig.answers.received[0].second["Restored"], true);
  EXPECT_TRUE(Checks(rig.answers.received[0].second));
}

TEST(IapPluginStandIn, RefusalsAnswerWithTheirErrorAndUnknownMethodsThrow) {
  for (const Store::Answer answer : {Store::Answer::Cancel, Store::Answer::Fail}) {
    // A new rig for each answer starts with an empty list, so exactly one answer is expected.
    StandInRig rig;
    rig.standIn->GetStore().SetScriptedAnswer(answer);
    rig.Call("subscribeProduct", "vip");
    ASSERT_EQ(rig.answers.received.size(), 1u);
    EXPECT_EQ(rig.answers.received[0].first, answer == Store::Answer::Cancel ? "OnTransactionCancel" : "OnTransactionFailed");
    EXPECT_NE(rig.answers.received[0].second["Error"].get<std::string>(), "");
    // A refused purchase carries no signature, so it can't pass for a bought one.
    EXPECT_EQ(rig.answers.received[0].second["Signature"], "");
  }
  StandInRig rig;
  // The product must be given as text; a number throws at the call instead of being answered with
  // a failed transaction.
  EXPECT_THROW(AndroidBridge::CallStatic(IapPluginStandIn::kClassName, "buyProduct", {42}), engine::AndroidBridgeError);
  EXPECT_THROW(AndroidBridge::CallStatic(IapPluginStandIn::kClassName, "launchRocket"), engine::AndroidBridgeError);
  // These methods answer through the return value, not through a message. std::get throws if the
  // value is of another type, so the type is checked as well.
  EXPECT_EQ(std::get<double>(AndroidBridge::CallStatic(IapPluginStandIn::kClassName, "GetLocalizedPrice", {std::string("noads")})),
            IapPluginStandIn::kPrice);
  EXPECT_TRUE(std::get<bool>(AndroidBridge::CallStatic(IapPluginStandIn::kClassName, "IsHelperSetup")));
}

TEST(IapPluginStandIn, AnotherPluginOfTheClassIsLeftInPlace) {
  auto script = std::make_shared<engine::ScriptedAndroidPlugin>();
  // Has to happen first: EnsureInstalled finds the class taken, returns null and leaves the other
  // plug-in where it is.
  AndroidBridge::Install(IapPluginStandIn::kClassName, script);
  yolkrise::testing::TempDir dir;
  EXPECT_EQ(IapPluginStandIn::EnsureInstalled(dir.Path() / "owned.json", kStandInObject), nullptr);
  EXPECT_EQ(IapPluginStandIn::Installed(), nullptr);
}

}  // namespace
