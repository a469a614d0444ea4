#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "services/online/credits/credits_received_message.hpp"

namespace vantrel::redeem_credits {

class RedeemCreditsPopupManager;

/// Applies the credits of each reply that holds ones not applied before: coins, a level, an
/// opt-out of tracking, no adverts, skins; marks them applied in the same save as what they
/// granted; and tells the player in one alert, whose button reloads the game scene when the
/// level changed. Works while enabled.
class RedeemRewardManager : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RedeemRewardManager")
 public:
  void HandleCreditsReceived(const CreditsReceivedMessage& message);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RedeemCreditsPopupManager* m_popup = nullptr;
};

}  // namespace vantrel::redeem_credits
