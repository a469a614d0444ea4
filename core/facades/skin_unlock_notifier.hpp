#pragma once

#include "core/runtime/event.hpp"
#include "core/runtime/static_state.hpp"

namespace yolkrise {

/// The two notices of a newly owned skin that the title screen follows while shown; the
/// economy's skin progression raises them.
class SkinUnlockNotifier {
 public:
  static vantrel::runtime::Event<>& ChangePlayerNameSkinUnlocked() { return s_changePlayerName.Get(); }
  static vantrel::runtime::Event<>& PurchaseNoAdsSkinUnlocked() { return s_purchaseNoAds.Get(); }

 private:
  static inline vantrel::runtime::StaticState<vantrel::runtime::Event<>> s_changePlayerName;
  static inline vantrel::runtime::StaticState<vantrel::runtime::Event<>> s_purchaseNoAds;
};

}  // namespace yolkrise
