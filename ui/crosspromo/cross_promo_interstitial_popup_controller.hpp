#pragma once

#include "ui/popups/base_popup_controller.hpp"

namespace vantrel::cross_promo {

/// The game's own promotion in place of an interstitial advert: a popup holding a promotion
/// panel of the interstitial placement and a close control. It is offered only when a
/// promotion of that placement is ready, so it never opens empty. Its popup's close control
/// and the back button close it.
class CrossPromoInterstitialPopupController : public yolkrise::BasePopupController {
  ENGINE_COMPONENT("CrossPromoInterstitialPopupController")
 public:
  static constexpr const char* kPopupName = "CrossPromoInterstitial";

  /// Opens the popup when an interstitial promotion is ready; whether it was opened.
  static bool TryShow();
  void OnCloseButtonPressed() { HidePopup(); }

  template <class V>
  friend void Fields(V& v, CrossPromoInterstitialPopupController& c) {
    Fields(v, static_cast<yolkrise::BasePopupController&>(c));
  }
};

}  // namespace vantrel::cross_promo
