#pragma once

#include "core/facades/purchase_restore_service.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"
#include "services/monetisation/purchases/game_event_hook.hpp"
#include "services/monetisation/purchases/in_app_product_config_lookup.hpp"
#include "services/monetisation/purchases/purchase_messages.hpp"

namespace yolkrise {

/// Grants what the game itself grants for a product: the removal of adverts.
class IAPRewardManager final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("IAPRewardManager")
 public:
  /// Interstitials and banners off.
  void RemoveAdsProductPurhased();
};

/// The game's purchase handler, on a kept object so that no store answer misses it: while a
/// purchase runs the loading overlay shows; a bought or restored product of the
/// configuration is rewarded and recorded in the save file. An answer without a product, or
/// for a product the configuration does not list, only removes the overlay and is reported
/// to the error log.
class IAPManager final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("IAPManager")
 public:
  IAPRewardManager* RewardManager() const { return m_rewardManager.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStarted(const vantrel::billing::PurchaseStartedMessage& message);
  void OnSucceeded(const vantrel::billing::PurchaseSucceededMessage& message);
  void OnFailed(const vantrel::billing::PurchaseFailedMessage& message);
  void OnCancelled(const vantrel::billing::PurchaseCancelledMessage& message);
  void OnRestored(const vantrel::billing::PurchaseRestoredMessage& message);
  void HandleAnswer(const std::optional<vantrel::billing::Sku>& sku);
  void HandlePurchasedProduct(const InAppProductData& product);
  void HandleInitialisationComplete(vantrel::runtime::GameManagerComponent& manager);
  /// Once the save is loaded the store is asked for the products it keeps for the player: one
  /// the save does not hold (the app was stopped between the store's confirmation and the
  /// save's write) is granted when its answer comes, as a platform's store hands an
  /// unfinished purchase to the app again at its next start.
  void GrantOwnedProductsMissingFromTheSave();

  engine::Ref<IAPRewardManager> m_rewardManager;
};

/// The settings' restore, reached through `PurchaseRestoreService` or a raise of
/// `RestoreRequestedEvent` (the restore buttons', once the player confirmed) while enabled:
/// asks the store for the products it keeps for the player (each answer reaches `IAPManager`
/// and is granted again) and, when the first answer comes, tells the player that the
/// purchases were restored, in a system dialog of localised texts.
class RestoredPopupHandler final : public vantrel::runtime::VantrelBehaviour, public IPurchaseRestorer {
  ENGINE_COMPONENT("RestoredPopupHandler")
 public:
  std::string PopupHeaderKey = "iap.restored.header";
  std::string PopupMessageKey = "iap.restored.message";
  std::string PopupButtonKey = "iap.restored.button";
  engine::AssetRef<vantrel::runtime::GameEvent> RestoreRequestedEvent;

  void OnPurchasesRestored();
  void RestorePurchases() override;

  template <class V>
  friend void Fields(V& v, RestoredPopupHandler& h) {
    v("PopupHeaderKey", h.PopupHeaderKey);
    v("PopupMessageKey", h.PopupMessageKey);
    v("PopupButtonKey", h.PopupButtonKey);
    v("RestoreRequestedEvent", h.RestoreRequestedEvent);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRestored(const vantrel::billing::PurchaseRestoredMessage& message);

  vantrel::billing::GameEventHook m_restoreRequested;
  bool m_awaitingAnswer = false;  // a restore was asked for and no answer came yet
};

}  // namespace yolkrise
