/*
 * Opens the popup only after the promotion source reports an interstitial ready; a missing source,
 * no ready promotion or a refused popup all give false.
 */
#include "ui/crosspromo/cross_promo_interstitial_popup_controller.hpp"

#include "core/facades/popup_service.hpp"
#include "ui/crosspromo/cross_promo_source.hpp"

namespace vantrel::cross_promo {

bool CrossPromoInterstitialPopupController::TryShow() {
  ICrossPromoSource* source = CrossPromoSource::Get();
  if (!source || !source->IsPromoReady(CrossPromoType::Interstitial)) return false;
  return yolkrise::PopupService::ShowPopupWithName(kPopupName);
}

}  // namespace vantrel::cross_promo
