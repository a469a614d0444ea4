// Purchases through the store stand-in in the running game: the remove-ads product bought
// by a tap on the purchase button or restored, what it switches off, and answers that grant
// nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/error_logger.hpp"
#include "core/facades/location_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/skin_unlock_rule_type.hpp"
#include "core/startup/game_context.hpp"
#include "engine/ui/native_dialog.hpp"
#include "engine/platform/paths.hpp"
#include "engine/store/iap_plugin_stand_in.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "services/monetisation/ads/ads_manager_component.hpp"
#include "services/monetisation/ads/remove_ads_button.hpp"
#include "services/monetisation/country_codes.hpp"
#include "services/monetisation/purchases/billing_feature.hpp"
#include "services/monetisation/purchases/iap_manager.hpp"
#include "core/facades/iap_country_utility.hpp"
#include "services/monetisation/purchases/in_app_product_config_lookup.hpp"
#include "services/monetisation/purchases/purchase_button.hpp"
#include "core/facades/popup_service.hpp"
#include "ui/popups/settings_popup_controller.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/purchase_message_log.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/ui_tree.hpp"

namespace {

using engine::store::Store;
using namespace vantrel::billing;

// The product these tests buy, restore and look for in the store's owned file. It must be in the
// game's configured product list, or billing would not ask the store for it.
constexpr const char* kRemoveAds = "com.vantrel.yolkriseandroid.noads.p3";

// Looks up the advert feature of the running game. The result can be empty, so the first test
// checks it before use; the later ones go straight through the pointer and rely on the game having
// started.
std::shared_ptr<vantrel::ads::VantadsFeature> AdsFeature() {
  return yolkrise::GameContext::FindFeature<vantrel::ads::VantadsFeature>();
}

using PurchaseMessages = yolkrise::testing::PurchaseMessageLog;

// The running game with its adverts up and no scripted store answer, so a purchase brings up the
// store's dialog unless the test sets an answer through StoreStandIn().
struct PurchaseGame {
  yolkrise::testing::GameSession game;
  PurchaseGame() {
    EXPECT_TRUE(game.StepUntilScene("GameScene", 30.0));
    game.StepSeconds(3.0);  // adverts load, the banner shows
  }
  BillingManager& Billing() { return *yolkrise::BillingFeature::OfApplication()->Manager(); }
  Store& StoreStandIn() { return engine::store::IapPluginStandIn::Installed()->GetStore(); }
};

// The object of that name under the root, active or not.
const engine::Transform* FindNamed(const engine::Transform& root, const std::string& name) {
  // Depth first, a parent before its children and the children in order, so the first of several
  // objects with the same name wins. The result is null when the name is nowhere in the tree.
  if (root.GetGameObject().Name() == name) return &root;
  for (const engine::Transform* child : root.Children())
    if (const engine::Transform* found = FindNamed(*child, name)) return found;
  return nullptr;
}

// A skin promised for buying remove-ads, added to the running rule database.
std::shared_ptr<yolkrise::SkinUnlockRule> AddRemoveAdsSkinRule() {
  using yolkrise::SkinUnlockRuleService;
  // Starts from a copy of an existing rule, so the fields not set below hold usable values. The
  // rule with this id has to exist, since the result is dereferenced unchecked.
  auto rule = std::make_shared<yolkrise::SkinUnlockRule>(*SkinUnlockRuleService::FindRuleWithID("player.owl"));
  // The copy needs an id of its own to stand beside the rule it was made from.
  rule->SetRuleID("noads.skin");
  rule->RuleType = yolkrise::SkinUnlockRuleType::PurchaseNoAds;
  // With progress 0 of 1, a single remove-ads purchase is enough to complete the rule.
  rule->RequiredProgress = 1;
  rule->SetProgressValue(0);
  SkinUnlockRuleService::AddRule(yolkrise::SkinProgressionService::UpdateNewRuleProgress(rule, false));
  // The buckets are generated after the rule is added, so that the grouping takes the new rule in.
  SkinUnlockRuleService::GenerateSubBuckets();
  return rule;
}

TEST(Purchases, ATappedRemoveAdsButtonBuysThroughTheStoreAndSwitchesAdvertsOff) {
  PurchaseGame play;
  PurchaseMessages messages;
  // The rule must be in the database before the purchase, which is the event that moves its
  // progress. The pointer is kept to look at the same rule afterwards.
  const auto noAdsSkin = AddRemoveAdsSkinRule();
  auto ads = AdsFeature();
  ASSERT_TRUE(ads);
  // A banner has to be showing at this point, or its absence after the purchase would prove
  // nothing.
  EXPECT_TRUE(ads->IsBannerAdActive());

  yolkrise::testing::UiTree ui(play.game.World());
  ui.Canvas().SetSortingOrder(1000);  // over the title, as the title's own button would be
  engine::GameObject& buy = ui.Element("RemoveAds", {40, 40, 200, 80});
  buy.AddComponent<engine::ui::Image>();
  buy.AddComponent<engine::ui::Button>();
  // PurchaseButton does the buying and RemoveAdsButton, added to the same object below, does the
  // hiding once the purchase is in.
  auto& purchase = buy.AddComponent<yolkrise::PurchaseButton>();
  purchase.ClickedEvent = engine::AssetRef<vantrel::runtime::GameEvent>("Events/PurchaseItem");
  purchase.AndroidSku = kRemoveAds;
  buy.AddComponent<yolkrise::RemoveAdsButton>();
  // The purchase button takes its product at its first frame; a click before that buys nothing.
  play.game.Step();

  const engine::Vec2 centre = yolkrise::testing::UiTree::CentreOf(buy);
  // Press and release are put in separate frames so that both are seen and together make a click.
  play.game.Input().PressMouse(0, centre);
  play.game.Step();
  play.game.Input().ReleaseMouse(0, centre);
  play.game.Step();
  // The store asks: a system dialog with Buy, Cancel and Fail.
  const auto* dialog = engine::NativeDialog::Current();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->Buttons.size(), 3u);
  EXPECT_EQ(dialog->Buttons[0].Label, "Buy");
  EXPECT_TRUE(engine::NativeDialog::Press(0));
  // The store's answer to the pressed button arrives with the next frame.
  play.game.Step();

  EXPECT_EQ(messages.sent, (std::vector<std::string>{"started", "succeeded"}));
  EXPECT_TRUE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentSaveFile()->AdImpressionData.TotalIAPPurchases, 1);
  EXPECT_FALSE(ads->isInterstitialEnabled);
  EXPECT_FALSE(ads->isBannerEnabled);
  // Rewarded videos stay on after the purchase; only banners and interstitials are switched off.
  EXPECT_TRUE(ads->isRewardedVideoEnabled);
  EXPECT_FALSE(ads->IsBannerAdActive());
  EXPECT_FALSE(buy.ActiveSelf()) << "the remove-ads button hides";
  EXPECT_TRUE(noAdsSkin->IsUnlocked()) << "the skin promised for the purchase is won";
  EXPECT_EQ(Store(play.game.Sandbox().DataPath() / Store::kOwnedFileName, {}).OwnedProducts(),
            std::vector<std::string>{kRemoveAds});
}

TEST(Purchases, AStartUpAfterTheRemoveAdsPurchaseLoadsOnlyRewardedVideos) {
  PurchaseGame play;
  // Puts the purchase straight into the save, with no store involved. It has to come before the
  // new feature's Init, which is what must find it there.
  yolkrise::SaveFileAccessor::PurchaseProduct(InAppProductDefinition{kRemoveAds, true});
  // The running game's own feature was set up before the purchase, so a second one is built here
  // to go through initialisation with the purchase already saved.
  auto feature = std::make_shared<vantrel::ads::VantadsFeature>();
  yolkrise::testing::RoutineHost& host = play.game.World().CreateGameObject("Host").AddComponent<yolkrise::testing::RoutineHost>();
  feature->Init(host);
  auto& ads = play.game.World().CreateGameObject("Ads").AddComponent<yolkrise::AdsManagerComponent>();
  ads.SetFeature(feature);
  // Runs the start-up routine on the component itself. The checks follow without a frame in
  // between, so the routine has to get as far as initialised and loading within this call.
  ads.StartRoutine(ads.InitialiseComponent());
  EXPECT_TRUE(ads.IsInitialised());
  EXPECT_TRUE(feature->RewardedVideoAdHandler()->IsLoading());
  EXPECT_FALSE(feature->InterstitialAdHandler()->IsLoading());
  EXPECT_FALSE(feature->BannerAdHandler()->IsShowingBanners());
}

TEST(Purchases, ARestoreOnAFreshInstallationSwitchesAdvertsOffAndTellsThePlayer) {
  PurchaseGame play;
  {
    // The inner block closes the stream, so the file is complete before the restore reads it.
    // Writing it after start-up matters, because a product found at start-up is granted there
    // without any restore.
    std::ofstream owned(play.game.Sandbox().DataPath() / Store::kOwnedFileName);
    owned << "[\"" << kRemoveAds << "\"]";
  }
  // Calls billing directly, below the settings popup, so no question is put to the player first.
  play.Billing().RestorePurchases();
  play.game.Step();  // the store answers on the next frame
  EXPECT_TRUE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentSaveFile()->AdImpressionData.TotalIAPPurchases, 0) << "a restore is no purchase";
  EXPECT_FALSE(AdsFeature()->isInterstitialEnabled);
  EXPECT_FALSE(AdsFeature()->IsBannerAdActive());

  auto* handler = play.game.World().FindObjectOfType<yolkrise::RestoredPopupHandler>();
  ASSERT_NE(handler, nullptr);
  // The notice is requested by hand here, which tests the handler's dialog apart from the popup's
  // buttons.
  handler->OnPurchasesRestored();
  const auto* dialog = engine::NativeDialog::Current();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Buttons.size(), 1u);
  EXPECT_TRUE(engine::NativeDialog::Press(0));
  EXPECT_FALSE(engine::NativeDialog::Current());
}

// Either restore control of the settings popup, tapped on a fresh installation whose store
// keeps remove-ads: the adverts go off and the player reads, in their language, that the
// purchases came back.
TEST(Purchases, EitherRestoreButtonOfTheSettingsRestoresRemoveAdsAndSaysSo) {
  for (const char* button : {"RestoreButton", "RestoreNoAdsButton"}) {
    SCOPED_TRACE(button);
    PurchaseGame play;
    std::ofstream(play.game.Sandbox().DataPath() / Store::kOwnedFileName) << "[\"" << kRemoveAds << "\"]";
    // Shows that the game did not pick up the owned product by itself, so the grant seen later
    // must come from the button.
    ASSERT_FALSE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
    auto* popup = yolkrise::PopupService::ShowPopupWithName<yolkrise::SettingsPopupController>("Settings");
    ASSERT_NE(popup, nullptr);
    play.game.StepSeconds(1.0);
    // Searches only beneath the popup, so an object of the same name elsewhere in the scene cannot
    // be taken by mistake. The search also returns inactive objects, hence the check for an active
    // one next.
    const engine::Transform* control = FindNamed(popup->GetGameObject().GetTransform(), button);
    ASSERT_TRUE(control && control->GetGameObject().ActiveInHierarchy());
    const engine::Vec2 centre = yolkrise::testing::UiTree::CentreOf(control->GetGameObject());
    play.game.Input().PressMouse(0, centre);
    play.game.Step();
    play.game.Input().ReleaseMouse(0, centre);
    play.game.Step();
    // Nothing is restored before the player says yes.
    const auto* question = engine::NativeDialog::Current();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Title, "Restore purchases?");
    ASSERT_EQ(question->Buttons.size(), 2u);
    EXPECT_EQ(question->Buttons[1].Label, "Restore");
    // The question is left open for two frames, the time in which a restore started too early
    // would have been answered and would show in the save.
    play.game.Step(2);
    EXPECT_FALSE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
    EXPECT_TRUE(engine::NativeDialog::Press(1));
    play.game.Step();
    EXPECT_TRUE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
    EXPECT_FALSE(AdsFeature()->isInterstitialEnabled);
    // Asks for the current dialog again: the question was closed by the press, and this one is the
    // notice that follows the restore.
    const auto* dialog = engine::NativeDialog::Current();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Title, "Purchases restored");
    ASSERT_EQ(dialog->Buttons.size(), 1u);
    EXPECT_EQ(dialog->Buttons[0].Label, "OK");
    EXPECT_TRUE(engine::NativeDialog::Press(0));
  }
}

// The app stopped between the store's confirmation and the save's write: the next start
// finds the store owning what the save lacks and grants it, with no question to the player.
TEST(Purchases, APurchaseTheStoreConfirmedButTheSaveMissedIsGrantedAtTheNextStart) {
  // Declared before the session so that the directory outlives the game using it. The owned file
  // goes in before the session is built, which makes the store own the product from the first
  // frame while the save knows nothing of it.
  yolkrise::testing::TempDir data;
  std::ofstream(data.Path() / Store::kOwnedFileName) << "[\"" << kRemoveAds << "\"]";
  yolkrise::testing::GameSession game({}, data.Path());
  ASSERT_TRUE(game.StepUntilScene("GameScene", 30.0));
  EXPECT_TRUE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
  EXPECT_FALSE(AdsFeature()->isInterstitialEnabled);
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);
  EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Error), 0);
}

TEST(Purchases, ACancelledOrFailedPurchaseGrantsNothing) {
  // Each answer gets a game and a message log of its own, so the last message and the empty owned
  // list cannot be left over from the other answer.
  for (const Store::Answer answer : {Store::Answer::Cancel, Store::Answer::Fail}) {
    PurchaseGame play;
    PurchaseMessages messages;
    play.StoreStandIn().SetScriptedAnswer(answer);
    play.Billing().Purchase(kRemoveAds);
    play.game.Step();
    // Only the last message is compared, as "started" comes before it. A cancel and a failure must
    // be told apart: Cancel ends in "cancelled", Fail in "failed".
    EXPECT_EQ(messages.sent.back(), answer == Store::Answer::Cancel ? "cancelled" : "failed");
    EXPECT_FALSE(yolkrise::SaveFileAccessor::DidPurchaseRemoveAds());
    EXPECT_TRUE(AdsFeature()->isInterstitialEnabled);
    EXPECT_TRUE(play.StoreStandIn().OwnedProducts().empty());
  }
}

TEST(Purchases, AProductOutsideTheListIsNeitherBoughtNorGranted) {
  PurchaseGame play;
  PurchaseMessages messages;
  // Scripted to agree, so if either request below did reach the store it would be bought and show
  // up in the owned list.
  play.StoreStandIn().SetScriptedAnswer(Store::Answer::Buy);
  play.Billing().Purchase("com.elsewhere.coins");
  play.Billing().Purchase("");
  play.game.Step();
  EXPECT_TRUE(messages.sent.empty()) << "the store was not asked";
  EXPECT_TRUE(play.StoreStandIn().OwnedProducts().empty());
  EXPECT_TRUE(yolkrise::SaveFileAccessor::BoughtIAP()->Products.empty());
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentSaveFile()->AdImpressionData.TotalIAPPurchases, 0);
}

TEST(Purchases, TheStoreIsAskedForTheConfiguredProductsInOrder) {
  PurchaseGame play;
  auto* config = yolkrise::SharedAppConfig::LocalConfig();
  config->InAppProducts.push_back({"com.yolkrise.coins", "Coins", false, 0.99f, 0, false});
  const SkuArray skus = yolkrise::BillingFeature::ConfigSkuList();
  // The list is worked out from the configuration at this call, so the product just added is in it
  // without any rebuild. A size of 2 also means that the game's own configuration holds one
  // product.
  ASSERT_EQ(skus.size(), 2u);
  EXPECT_EQ(skus[0].ID, kRemoveAds);
  EXPECT_EQ(skus[0].Type, SkuType::NonConsumable);
  EXPECT_EQ(skus[1].ID, "com.yolkrise.coins");
  EXPECT_EQ(skus[1].Type, SkuType::Consumable);
}

TEST(CountryCodes, ListsMatchWholeCodesIgnoringCaseAndNeverOnEmptyPieces) {
  struct Case {
    const char* list;
    const char* location;
    bool listed;
  };
  // "KRX" begins with the listed "KR" but is a different code, so it does not match. The empty
  // location matches nothing, not even the empty piece between the commas of "KR,,cn" or those on
  // either side of ",".
  for (const Case& c : {Case{"KR,cn", "CN", true}, Case{"KR,cn", "KRX", false}, Case{"KR,cn", "kr", true},
                        Case{"KR,,cn", "", false}, Case{",", "", false}, Case{"", "us", false}, Case{"IN", "in", true}})
    EXPECT_EQ(yolkrise::IsCountryListed(c.list, c.location), c.listed) << c.list << " / " << c.location;
}

TEST(CountryCodes, TheOldAdSystemAndTheIAPSwitchFollowTheLocation) {
  PurchaseGame play;
  vantrel::online::LocationFeature::SetCurrentLocation("in");
  // This check takes the country as an argument, while the purchase switch below reads the current
  // location, which is why the location is set first.
  EXPECT_TRUE(yolkrise::AdsManagerComponent::UsesOldAdSystem("in"));
  EXPECT_FALSE(yolkrise::AdsManagerComponent::UsesOldAdSystem("US"));
  // The list mixes cases and has the current "in" as its second entry, so the whole list has to be
  // searched.
  yolkrise::SharedAppConfig::LocalConfig()->GameConfig.DisabledIAPCountryCodes = "KR,in";
  EXPECT_TRUE(yolkrise::IAPCountryUtility::IsCurrentCountryDisabledForIAP());
  // With no known location purchases stay enabled, even though the list of disabled countries is
  // still set.
  vantrel::online::LocationFeature::SetCurrentLocation("");
  EXPECT_FALSE(yolkrise::IAPCountryUtility::IsCurrentCountryDisabledForIAP());
}

}  // namespace
