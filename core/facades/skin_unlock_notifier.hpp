#pragma once

#include "core/runtime/event.hpp"

namespace yolkrise {

class SkinUnlockRule;

/// The notices of a newly owned skin: a toast for every one, and two events the title
/// screen follows while shown.
class SkinUnlockNotifier {
 public:
  static vantrel::runtime::Event<>& ChangePlayerNameSkinUnlocked() { return s_changePlayerName; }
  static vantrel::runtime::Event<>& PurchaseNoAdsSkinUnlocked() { return s_purchaseNoAds; }

  static void HandlePlayerSkinUnlocked(const SkinUnlockRule* rule);
  static void HandleHouseSkinUnlocked(const SkinUnlockRule* rule);
  /// No subscribers (tests).
  static void Reset();

 private:
  static inline vantrel::runtime::Event<> s_changePlayerName;
  static inline vantrel::runtime::Event<> s_purchaseNoAds;
};

}  // namespace yolkrise
