#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "services/monetisation/ads/ads_disabled_message.hpp"

namespace yolkrise {

/// The title screen's remove-ads button: it takes its object off the screen as soon as
/// adverts are switched off.
class RemoveAdsButton final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RemoveAdsButton")
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdsDisabled(const vantrel::ads::AdsDisabledMessage& message);
};

}  // namespace yolkrise
