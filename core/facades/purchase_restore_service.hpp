#pragma once

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the purchase layer offers the settings: restoring the player's earlier purchases.
class IPurchaseRestorer {
 public:
  virtual ~IPurchaseRestorer() = default;
  virtual void RestorePurchases() = 0;
};

/// The purchase-restore facade; does nothing while no purchase layer is registered.
class PurchaseRestoreService {
 public:
  /// The purchase layer registers itself; null unregisters it.
  static void Register(IPurchaseRestorer* restorer) { s_restorer = restorer; }
  static void RestorePurchases() {
    if (s_restorer) s_restorer->RestorePurchases();
  }

 private:
  static inline vantrel::runtime::StaticSlot<IPurchaseRestorer*> s_restorer;
};

}  // namespace yolkrise
