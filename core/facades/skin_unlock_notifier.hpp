#pragma once

#include "core/runtime/event.hpp"

namespace yolkrise {

/// The notices of skins unlocked outside play, which the title listens to for its new-skin
/// mark: by a name change, and by the remove-ads purchase. The skins raise them.
class SkinUnlockNotifier {
 public:
  static vantrel::runtime::Event<>& ChangePlayerNameSkinUnlocked() { return s_changePlayerNameSkinUnlocked; }
  static vantrel::runtime::Event<>& PurchaseNoAdsSkinUnlocked() { return s_purchaseNoAdsSkinUnlocked; }
  static void Reset() {
    s_changePlayerNameSkinUnlocked = {};
    s_purchaseNoAdsSkinUnlocked = {};
  }

 private:
  static inline vantrel::runtime::Event<> s_changePlayerNameSkinUnlocked;
  static inline vantrel::runtime::Event<> s_purchaseNoAdsSkinUnlocked;
};

/// The queue of unlocked skins waiting for their popup, as the title sees it; empty while
/// the skins register none.
class ICurrentUnlockedSkins {
 public:
  virtual ~ICurrentUnlockedSkins() = default;
  virtual bool HasSkinsForPopupDisplay() const = 0;
};

class CurrentUnlockedSkinsFacade {
 public:
  static void Register(ICurrentUnlockedSkins* skins) { s_skins = skins; }
  static bool HasSkinsForPopupDisplay() { return s_skins && s_skins->HasSkinsForPopupDisplay(); }

 private:
  static inline ICurrentUnlockedSkins* s_skins = nullptr;
};

}  // namespace yolkrise
