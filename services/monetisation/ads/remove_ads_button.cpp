/*
 * Hides the button's object when the ads-disabled message arrives, listening only between OnEnable
 * and OnDisable.
 */
#include "services/monetisation/ads/remove_ads_button.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

namespace {
using Observer = vantrel::observing::Observer<vantrel::ads::AdsDisabledMessage>;
}  // namespace

void RemoveAdsButton::OnEnable() {
  vantrel::ads::AdsDisabledMessage::AddObserver(Observer::Bind<&RemoveAdsButton::OnAdsDisabled>(this));
}

// Binds the observer anew from the same method and object as OnEnable; no handle is kept, so the
// two binds must match.
void RemoveAdsButton::OnDisable() {
  vantrel::ads::AdsDisabledMessage::RemoveObserver(Observer::Bind<&RemoveAdsButton::OnAdsDisabled>(this));
}

void RemoveAdsButton::OnAdsDisabled(const vantrel::ads::AdsDisabledMessage&) { GetGameObject().SetActive(false); }

}  // namespace yolkrise
