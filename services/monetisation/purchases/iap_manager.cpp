/*
 * Grants and records what the store confirms, and runs the restore that the player asks for.
 * `IAPManager` observes the purchase messages: a success or a restore goes through `HandleAnswer`,
 * which looks the product up in the configuration, to `HandlePurchasedProduct`, which rewards it
 * and writes it to the save. Once the game manager is initialised, it also asks the store for
 * products already owned. `RestoredPopupHandler` starts a restore on request and observes the same
 * restored message, but only to show its dialog; the granting stays with `IAPManager`.
 */
#include "services/monetisation/purchases/iap_manager.hpp"

#include "core/facades/ads_manager.hpp"
#include "core/facades/error_logger.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/native_dialog.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "services/monetisation/purchases/billing_feature.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

using namespace vantrel::billing;
using vantrel::observing::Observer;

void IAPRewardManager::RemoveAdsProductPurhased() { vantrel::ads::AdsManager::DisableAdsFromIAP(); }

// The reward component is looked up once, on this same object; `HandlePurchasedProduct` copes with
// its absence.
void IAPManager::Awake() { m_rewardManager = GetGameObject().GetComponent<IAPRewardManager>(); }

// Each observer added here is removed in `OnDisable` by an equal binding, so the two lists have to
// change together.
void IAPManager::OnEnable() {
  PurchaseStartedMessage::AddObserver(Observer<PurchaseStartedMessage>::Bind<&IAPManager::OnStarted>(this));
  PurchaseSucceededMessage::AddObserver(Observer<PurchaseSucceededMessage>::Bind<&IAPManager::OnSucceeded>(this));
  PurchaseFailedMessage::AddObserver(Observer<PurchaseFailedMessage>::Bind<&IAPManager::OnFailed>(this));
  PurchaseCancelledMessage::AddObserver(Observer<PurchaseCancelledMessage>::Bind<&IAPManager::OnCancelled>(this));
  PurchaseRestoredMessage::AddObserver(Observer<PurchaseRestoredMessage>::Bind<&IAPManager::OnRestored>(this));
}

void IAPManager::OnDisable() {
  PurchaseStartedMessage::RemoveObserver(Observer<PurchaseStartedMessage>::Bind<&IAPManager::OnStarted>(this));
  PurchaseSucceededMessage::RemoveObserver(Observer<PurchaseSucceededMessage>::Bind<&IAPManager::OnSucceeded>(this));
  PurchaseFailedMessage::RemoveObserver(Observer<PurchaseFailedMessage>::Bind<&IAPManager::OnFailed>(this));
  PurchaseCancelledMessage::RemoveObserver(Observer<PurchaseCancelledMessage>::Bind<&IAPManager::OnCancelled>(this));
  PurchaseRestoredMessage::RemoveObserver(Observer<PurchaseRestoredMessage>::Bind<&IAPManager::OnRestored>(this));
  // Runs whether or not `Start` subscribed: it does so only when the game manager was not yet
  // initialised.
  vantrel::runtime::GameManagerFacade::InitialisationComplete::Remove(
      vantrel::runtime::GameManagerFacade::Handler::Bind<&IAPManager::HandleInitialisationComplete>(this));
}

// The four other purchase messages each take the overlay down again; an outcome without such an
// observer would leave the player behind it.
void IAPManager::OnStarted(const PurchaseStartedMessage&) { GameFlowManager::ToggleLoadingUI(true); }

void IAPManager::OnSucceeded(const PurchaseSucceededMessage& message) {
  GameFlowManager::ToggleLoadingUI(false);
  HandleAnswer(message.Sku);
  // Skins promised for buying remove-ads follow the purchase itself, not a restore.
  if (message.Sku) SkinUnlockProgressTracker::HandlePurchaseSucceeded(message.Sku->ID);
}

// An unreadable store answer also ends here, as a failure without a product, so the overlay does
// not stay up for it.
void IAPManager::OnFailed(const PurchaseFailedMessage&) { GameFlowManager::ToggleLoadingUI(false); }

void IAPManager::OnCancelled(const PurchaseCancelledMessage&) { GameFlowManager::ToggleLoadingUI(false); }

// An answer without a product passes the save check and is reported by `HandleAnswer`.
void IAPManager::OnRestored(const PurchaseRestoredMessage& message) {
  GameFlowManager::ToggleLoadingUI(false);
  // Every start asks the store again: what the save holds already is not granted twice.
  if (message.Sku && SaveFileAccessor::IsProductPurchased(message.Sku->ID)) return;
  engine::Log::Info("Restored purchase: " + (message.Sku ? message.Sku->ID : std::string("(none)")));
  HandleAnswer(message.Sku);
}

// Nothing is granted on the store's word alone: the product has to be in the configuration, whose
// entry, not the store's answer, decides whether adverts go.
void IAPManager::HandleAnswer(const std::optional<Sku>& sku) {
  if (!sku || sku->ID.empty()) {
    vantrel::analytics::ErrorLogger::LogError("The store answered a purchase without a product; nothing is granted");
    return;
  }
  const std::optional<InAppProductData> product = InAppProductConfigLookup::ProductWithKey(sku->ID);
  if (!product) {
    vantrel::analytics::ErrorLogger::LogError("The store answered a purchase of the unlisted product " + sku->ID +
                                              "; nothing is granted");
    return;
  }
  HandlePurchasedProduct(*product);
}

// The save is written last. If the app stops before that, the save still lacks the product, and
// the store's answer at the next start grants it again.
void IAPManager::HandlePurchasedProduct(const InAppProductData& product) {
  if (product.RemoveAds)
    if (IAPRewardManager* reward = RewardManager()) reward->RemoveAdsProductPurhased();
  SaveFileAccessor::PurchaseProduct(InAppProductDefinition{product.ProductID, product.RemoveAds});
}

void IAPManager::Start() {
  // Here rather than on enabling: the game manager may wake after this object, and only a
  // woken manager takes subscriptions.
  using vantrel::runtime::GameManagerFacade;
  // An initialisation that is already over may not be announced again, so the work is done at once
  // instead of waiting for the event.
  if (GameManagerFacade::IsInitialized()) {
    GrantOwnedProductsMissingFromTheSave();
    return;
  }
  GameManagerFacade::InitialisationComplete::Add(GameManagerFacade::Handler::Bind<&IAPManager::HandleInitialisationComplete>(this));
}

void IAPManager::HandleInitialisationComplete(vantrel::runtime::GameManagerComponent&) {
  GrantOwnedProductsMissingFromTheSave();
}

// Asks the handler directly, not through `RestoredPopupHandler`, so `m_awaitingAnswer` stays
// untouched and a product granted at launch brings up no dialog. The manager is tested first
// because the shared handler can outlive the plug-in that installed it.
void IAPManager::GrantOwnedProductsMissingFromTheSave() {
  BillingFeature* billing = BillingFeature::OfApplication();
  if (!billing || !billing->Manager()) return;
  if (const auto handler = IAPPlugin::Handler()) handler->RestorePurchasesOnLaunch();
}

void RestoredPopupHandler::OnEnable() {
  PurchaseRestoreService::Register(this);
  PurchaseRestoredMessage::AddObserver(Observer<PurchaseRestoredMessage>::Bind<&RestoredPopupHandler::OnRestored>(this));
  m_restoreRequested.Attach(RestoreRequestedEvent, [this](vantrel::runtime::VantrelConfigAsset*) { RestorePurchases(); });
}

void RestoredPopupHandler::OnDisable() {
  m_restoreRequested.Detach();
  PurchaseRestoredMessage::RemoveObserver(Observer<PurchaseRestoredMessage>::Bind<&RestoredPopupHandler::OnRestored>(this));
  PurchaseRestoreService::Register(nullptr);
}

void RestoredPopupHandler::RestorePurchases() {
  BillingFeature* billing = BillingFeature::OfApplication();
  if (!billing || !billing->Manager()) {
    engine::Log::Warning("Restore asked for without a purchase layer; nothing to restore");
    return;
  }
  // Set before the request, so that an answer arriving while the call still runs is not missed.
  m_awaitingAnswer = true;
  billing->Manager()->RestorePurchases();
}

// The launch check sends this message too; the flag tells its answers from those the player asked
// for. With three products restored on request, the first answer clears the flag and shows the
// dialog, and the other two return here.
void RestoredPopupHandler::OnRestored(const PurchaseRestoredMessage&) {
  // The store answers each kept product in turn: the player is told once, at the first.
  if (!m_awaitingAnswer) return;
  m_awaitingAnswer = false;
  OnPurchasesRestored();
}

// The keys are localised at each showing, so the texts follow the language in use at that moment.
void RestoredPopupHandler::OnPurchasesRestored() {
  engine::NativeDialog::Show(
      {Localiser::Localise(PopupHeaderKey), Localiser::Localise(PopupMessageKey), {{Localiser::Localise(PopupButtonKey), {}}}, {}});
}

}  // namespace yolkrise
