// Purchases in the running game through the store plug-in's stand-in, answered by the
// Android bridge on the next frame: forged and refused answers grant nothing, verified ones
// are attributed, consumables count each time, and the settings' restore asks first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "core/startup/game_context.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/store/iap_plugin_stand_in.hpp"
#include "engine/store/receipt_signature.hpp"
#include "engine/store/test_store_key.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"
#include "services/monetisation/purchases/billing_feature.hpp"
#include "services/monetisation/purchases/purchase_attribution.hpp"
#include "services/monetisation/purchases/purchase_button.hpp"
#include "services/monetisation/purchases/purchase_messages.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/purchase_message_log.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/popups/settings_popup_controller.hpp"

namespace {

using namespace vantrel::billing;
using engine::store::IapPluginStandIn;
using engine::store::Store;

// The remove-ads product. Tests buy it through the billing manager, write it into hand-made
// receipts as their productId and put it into the store's owned file as a JSON string, so every
// path has to agree on this one id.
constexpr const char* kNoAds = "com.vantrel.yolkriseandroid.noads.p3";

// The game on its title, the store stand-in's answers scripted to "Buy", with a record of
// the purchase messages and of what attribution was told.
struct StoreGame {
  // Declared first, so the session is built before the recorders below it and outlives them on the
  // way down.
  yolkrise::testing::GameSession game;
  std::vector<SkuDetails> attributed;
  yolkrise::testing::PurchaseMessageLog messages;
  // A second name for the log's described lines, which carry the message's data, as in started
  // {"sku":"..."}. The log's own sent list, reached as messages.sent, holds the bare words such as
  // "started". Being a reference into this object, it ties a StoreGame to the place where it was
  // built.
  std::vector<std::string>& sent = messages.described;

  // The callback goes into the session's constructor, ahead of the stepping to the title, so a
  // test can use it to change the save before the title scene is awaited.
  explicit StoreGame(std::function<void()> atStartUp = {}) : game(std::move(atStartUp)) {
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor. If the title is not reached within 30 seconds the failure is recorded
    // and the test still goes on.
    EXPECT_TRUE(game.StepUntilScene("GameScene", 30.0));
    game.StepSeconds(1.0);
    PurchaseAttribution::SetRecorder(
        [this](const SkuDetails& details, const std::string&, const std::string&) { attributed.push_back(details); });
    // With a scripted answer the store settles a purchase without putting up its question, so the
    // tests need no dialog press. A test that wants the question clears the script again with
    // std::nullopt.
    StandIn().GetStore().SetScriptedAnswer(Store::Answer::Buy);
  }
  IapPluginStandIn& StandIn() { return *IapPluginStandIn::Installed(); }
  BillingManager& Billing() { return *yolkrise::BillingFeature::OfApplication()->Manager(); }
  // Reads the current save afresh at each call, so a check made after a step sees what that step
  // stored.
  std::int32_t Purchases() { return yolkrise::SaveFileAccessor::CurrentSaveFile()->AdImpressionData.TotalIAPPurchases; }
  // An answer of the plug-in, as it would call the billing object.
  void Answer(const char* operation, const std::string& text) {
    // The object name selects the receiver and the operation the method called on it. The message
    // is only delivered on a frame, so without the step the caller's checks would run before the
    // answer had been handled.
    engine::AndroidBridge::SendMessage(yolkrise::BillingFeature::kBillingObjectName, operation, text);
    game.Step();
  }
};

// Builds the JSON answer of the store. The signature is made over signedText, not over receipt, so
// the caller decides whether the two match: the same text gives a genuine answer, a different one
// a forged answer, and an empty one leaves the signature out altogether.
std::string StoreGameResponse(const std::string& sku, const std::string& receipt, const std::string& signedText,
                              const std::string& error = {}) {
  engine::serialization::Json response = engine::serialization::Json::object();
  response["OrderID"] = "GPA.42";
  response["SkuID"] = sku;
  response["Receipt"] = receipt;
  response["Signature"] = signedText.empty() ? "" : engine::store::SignRsaSha1(engine::store::kTestStorePrivateKeyPem, signedText);
  response["Error"] = error;
  return engine::serialization::DumpJson(response);
}

TEST(PurchasesInTheGame, AVerifiedPurchaseIsAttributedAndNoReceiptReachesTheLog) {
  StoreGame play;
  play.Billing().Purchase(kNoAds);
  // One frame is enough for the answer, the signature check and the attribution.
  play.game.Step();
  // The whole list is compared, so a repeated, extra or reordered message fails here as well as a
  // missing one.
  EXPECT_EQ(play.sent, (std::vector<std::string>{"started {\"sku\":\"" + std::string(kNoAds) + "\"}",
                                                 "succeeded {\"sku\":\"" + std::string(kNoAds) + "\"}"}));
  ASSERT_EQ(play.attributed.size(), 1u);
  EXPECT_EQ(play.attributed[0].SkuID, kNoAds);
  EXPECT_EQ(play.attributed[0].PriceLocalized, IapPluginStandIn::kPrice);
  EXPECT_EQ(play.attributed[0].PriceCurrencyCode, IapPluginStandIn::kCurrency);
  EXPECT_EQ(play.Purchases(), 1);
  EXPECT_TRUE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
  // Every log line of the session is searched, start-up included. productId is a field name of the
  // receipt's JSON, so finding it would mean that receipt text had been logged.
  for (const auto& line : play.game.log.Lines()) {
    EXPECT_EQ(line.text.find("productId"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("token."), std::string::npos) << line.text;
  }
}

TEST(PurchasesInTheGame, AForgedReceiptOrAFailureWithoutTextGrantsNothing) {
  // The raw strings join to {"productId":"com.vantrel.yolkriseandroid.noads.p3"}, a well-formed
  // receipt for a real product, so in the cases below only the signature can be the reason for a
  // refusal.
  const std::string receipt = R"({"productId":")" + std::string(kNoAds) + R"("})";
  struct Case {
    const char* operation;
    std::string text;
    std::string error;
  };
  // The first case signs the receipt with one more character, the second has no signature, and the
  // third signs the true receipt but delivers "{}", which shows that restored products are
  // verified too. The two failures carry an empty Error and must still be reported with a text.
  // The last sends SkuID as a number, which cannot be read as an answer.
  for (const Case& c : {Case{"VerifyTransaction", StoreGameResponse(kNoAds, receipt, receipt + "x"), AndroidBillingHandler::kUnverifiedError},
                        Case{"VerifyTransaction", StoreGameResponse(kNoAds, receipt, ""), AndroidBillingHandler::kUnverifiedError},
                        Case{"OnTransactionRestored", StoreGameResponse(kNoAds, "{}", receipt), AndroidBillingHandler::kUnverifiedError},
                        Case{"OnTransactionFailed", StoreGameResponse(kNoAds, "", ""), BillingManager::kUnknownStoreError},
                        Case{"OnTransactionAttemptFailed", StoreGameResponse(kNoAds, "", ""), BillingManager::kUnknownStoreError},
                        Case{"OnTransactionComplete", "{\"SkuID\": 1}", IAPPlugin::kUnreadableAnswer}}) {
    SCOPED_TRACE(c.operation);
    // A new game for each case, so the single message and the zero purchases below belong to that
    // case alone.
    StoreGame play;
    play.Answer(c.operation, c.text);
    ASSERT_EQ(play.sent.size(), 1u);
    // Even the answer that came in as a restore or as a completed transaction must end as a
    // failure message, with the expected error in its text.
    EXPECT_NE(play.sent[0].find("failed"), std::string::npos);
    EXPECT_NE(play.sent[0].find(c.error), std::string::npos) << play.sent[0];
    EXPECT_FALSE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
    EXPECT_EQ(play.Purchases(), 0);
    EXPECT_TRUE(play.attributed.empty());
  }
}

TEST(PurchasesInTheGame, EachConsumablePurchaseCountsOnceItIsConsumed) {
  StoreGame play;
  yolkrise::SharedAppConfig::LocalConfig()->InAppProducts.push_back({"com.yolkrise.coins", "Coins", true, 0.99f, 0, false});
  // The order matters: the configuration gets the product first, the billing's list is then
  // rebuilt from it, and the plug-in is initialised last with the new list. A product outside that
  // list is never bought.
  yolkrise::BillingFeature::OfApplication()->UpdateSkuList();
  play.Billing().vrIAPPlugin().Init();
  // Both purchases are asked for in the same frame, so the second starts before the first has been
  // answered or consumed. Neither may swallow the other.
  play.Billing().Purchase("com.yolkrise.coins");
  play.Billing().Purchase("com.yolkrise.coins");
  // Several frames, because each purchase has to be answered and then consumed before it counts.
  play.game.Step(3);
  EXPECT_EQ(play.Purchases(), 2);
  // Only whole "succeeded" lines are counted; the other messages and the order in which the two
  // purchases interleave are left open.
  EXPECT_EQ(std::count(play.sent.begin(), play.sent.end(), R"(succeeded {"sku":"com.yolkrise.coins"})"), 2);
  EXPECT_EQ(play.attributed.size(), 2u);
  EXPECT_TRUE(play.StandIn().GetStore().OwnedProducts().empty()) << "a consumable is not kept";
}

TEST(PurchasesInTheGame, TheSimulatedStoreCompletesHalfASecondLater) {
  StoreGame play;
  play.Billing().vrIAPPlugin().UseHandler(std::make_shared<BillingHandler>());
  play.Billing().Purchase(kNoAds);
  // The "started" message is sent during the call itself, before any frame has run.
  EXPECT_EQ(play.sent.size(), 1u);
  // The two waits bracket the half second: after 0.4 s nothing more has come, after 0.4 + 0.2 =
  // 0.6 s the success has.
  play.game.StepSeconds(0.4);
  EXPECT_EQ(play.sent.size(), 1u);
  play.game.StepSeconds(0.2);
  ASSERT_EQ(play.sent.size(), 2u);
  EXPECT_NE(play.sent[1].find("succeeded"), std::string::npos);
  EXPECT_TRUE(play.StandIn().GetStore().OwnedProducts().empty()) << "the store was not asked";
}

TEST(PurchasesInTheGame, APurchaseButtonBuysTheProductItHeldAtItsFirstFrame) {
  StoreGame play;
  yolkrise::testing::UiTree ui(play.game.World());
  engine::GameObject& object = ui.Element("Buy", {40, 40, 200, 80});
  object.AddComponent<engine::ui::Image>();
  object.AddComponent<engine::ui::Button>();
  auto& button = object.AddComponent<yolkrise::PurchaseButton>();
  button.ClickedEvent = engine::AssetRef<vantrel::runtime::GameEvent>("Events/PurchaseItem");
  button.AndroidSku = kNoAds;
  button.HandleClick();  // before its first frame: no product yet
  // The button takes over its product during these frames. The early click must not be remembered
  // and carried out once the product is known.
  play.game.Step(2);
  EXPECT_TRUE(play.sent.empty());
  // Changed after the product was taken, so the click below must still buy the remove-ads product
  // and not this one.
  button.AndroidSku = "com.elsewhere";
  // Invokes the click event directly instead of sending a touch, so neither layout nor hit testing
  // can influence the result.
  object.GetComponent<engine::ui::Button>()->OnClick().Invoke();
  play.game.Step();
  ASSERT_FALSE(play.sent.empty());
  EXPECT_EQ(play.sent[0], "started {\"sku\":\"" + std::string(kNoAds) + "\"}");
  button.SetEnabled(false);
  // Cleared because the earlier purchase's messages are still in the list and would hide whether
  // the disabled button sent any.
  play.sent.clear();
  object.GetComponent<engine::ui::Button>()->OnClick().Invoke();
  play.game.Step();
  EXPECT_TRUE(play.sent.empty()) << "a disabled purchase button buys nothing";
}

// The title's own remove-ads button, tapped, with "Buy" chosen in the store's question: the
// purchase is started, succeeds and counts once, the button goes and no interstitial or
// banner follows.
TEST(PurchasesInTheGame, TheTitlesRemoveAdsButtonBuysThroughTheStoresQuestion) {
  // A returning player, past the tutorial, for whom the title shows its buttons.
  StoreGame play([] {
    // The manager may be absent, hence the test before use. The save is written either way.
    if (yolkrise::BasicsTutorialManager* tutorial = yolkrise::BasicsTutorialManager::Manager()) tutorial->CompleteTutorial();
    yolkrise::SaveFileAccessor::SaveChanges();
  });
  // Takes back the answer scripted by StoreGame, so the store puts its question to the player.
  play.StandIn().GetStore().SetScriptedAnswer(std::nullopt);
  engine::GameObject* button = play.game.World().FindGameObject("RemoveAds");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->ActiveInHierarchy());
  const engine::Vec2 at = yolkrise::testing::UiTree::CentreOf(*button);
  // The touch is held over one frame and lifted in the next, so the interface sees a press and a
  // release as separate events, as it would with a real tap.
  play.game.Input().BeginTouch(0, at);
  play.game.Step();
  play.game.Input().EndTouch(0);
  play.game.Step();
  ASSERT_NE(engine::NativeDialog::Current(), nullptr);
  EXPECT_TRUE(engine::NativeDialog::Press("Buy"));
  play.game.StepSeconds(1.0);
  // Uses the bare message words, since the product itself is not of interest here. The exact list
  // also shows that one tap starts one purchase only.
  EXPECT_EQ(play.messages.sent, (std::vector<std::string>{"started", "succeeded"}));
  EXPECT_EQ(play.Purchases(), 1);
  EXPECT_FALSE(button->ActiveInHierarchy());
  auto ads = yolkrise::GameContext::FindFeature<vantrel::ads::VantadsFeature>();
  ASSERT_TRUE(ads);
  EXPECT_FALSE(ads->isInterstitialEnabled);
  EXPECT_FALSE(ads->IsBannerAdActive());
}

// The settings' restore button on a fresh installation whose store keeps remove-ads, drawn
// in both languages at both screen sizes: the question first; "no" restores nothing, "yes"
// restores once, turns the adverts off and counts no purchase.
TEST(PurchasesInTheGame, TheRestoreButtonAsksFirstInThePlayersLanguage) {
  struct Case {
    const char* language;
    int width, height;
    const char* title;
    const char* yes;
  };
  for (const Case& c : {Case{"en", 1280, 720, "Restore purchases?", "Restore"}, Case{"en", 800, 600, "Restore purchases?", "Restore"},
                        Case{"pt-br", 1280, 720, "Restaurar compras?", "Restaurar"},
                        Case{"pt-br", 800, 600, "Restaurar compras?", "Restaurar"}}) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.width));
    StoreGame play;
    // The stream is a temporary and closes at the end of this statement, so the list is on disk
    // before anything reads it. It is written after start-up, because a product owned at the start
    // would already be granted there and leave nothing to restore.
    std::ofstream(play.game.Sandbox().DataPath() / Store::kOwnedFileName) << "[\"" << kNoAds << "\"]";
    // The languages have to be registered before one is chosen. The check after the choice stops
    // the case if the language was not accepted, since all texts below depend on it.
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(c.language);
    ASSERT_EQ(yolkrise::Localiser::CurrentLanguage(), c.language);
    // The renderer is added before the popup opens, so the popup is laid out at this size and the
    // touch point is worked out from that layout.
    auto& render = play.game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(c.width, c.height));
    auto* popup = yolkrise::PopupService::ShowPopupWithName<yolkrise::SettingsPopupController>("Settings");
    ASSERT_NE(popup, nullptr);
    play.game.StepSeconds(1.0);
    engine::GameObject* control = play.game.World().FindGameObject("RestoreButton");
    ASSERT_NE(control, nullptr);
    const engine::Vec2 at = yolkrise::testing::UiTree::CentreOf(*control);
    // "No" has to come first: once "yes" has restored the product, the save could no longer show
    // that a refusal leaves it untouched.
    for (const bool yes : {false, true}) {
      play.game.Input().BeginTouch(0, at);
      play.game.Step();
      play.game.Input().EndTouch(0);
      play.game.Step();
      const auto* question = engine::NativeDialog::Current();
      ASSERT_NE(question, nullptr);
      // Title and "yes" label are compared with literal text, which proves the translation. The
      // message and the "no" label are only compared with the localiser's own entry.
      EXPECT_EQ(question->Title, c.title);
      EXPECT_EQ(question->Message, yolkrise::Localiser::Localise("restorepopup.message"));
      ASSERT_EQ(question->Buttons.size(), 2u);
      EXPECT_EQ(question->Buttons[0].Label, yolkrise::Localiser::Localise("restorepopup.no"));
      EXPECT_EQ(question->Buttons[1].Label, c.yes);
      if (yes) {
        // When the variable is set the pictures are kept in that directory, otherwise they go to a
        // temporary one. Language and width are part of the name, as in
        // restore_question_pt-br_800.png, so the four cases do not overwrite each other.
        const char* keep = std::getenv("YOLKRISE_SCREENSHOT_DIR");
        yolkrise::testing::TempDir dir;
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.Path()) /
                                           ("restore_question_" + std::string(c.language) + "_" + std::to_string(c.width) + ".png");
        ASSERT_TRUE(render.SaveScreenshot(file));
        const auto picture = yolkrise::testing::PngImage::Load(file);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), c.width);
        EXPECT_EQ(picture->Height(), c.height);
      }
      // Button 0 is "no" and button 1 is "yes", in the order checked above.
      EXPECT_TRUE(engine::NativeDialog::Press(yes ? 1u : 0u));
      play.game.Step(2);
      EXPECT_EQ(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds(), yes);
    }
    // Counts over both rounds, so the one message must come from the "yes". The prefix is compared
    // because the described lines go on with the message's data.
    EXPECT_EQ(std::count_if(play.sent.begin(), play.sent.end(), [](const std::string& m) { return m.starts_with("restored"); }), 1);
    EXPECT_EQ(play.Purchases(), 0) << "a restore is no purchase";
    const auto* told = engine::NativeDialog::Current();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->Title, yolkrise::Localiser::Localise("iap.restored.header"));
    // Closing the notice must leave no dialog at all, which shows that the restore told the player
    // once and queued nothing behind it.
    EXPECT_TRUE(engine::NativeDialog::Press(0u));
    EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
  }
}

}  // namespace
