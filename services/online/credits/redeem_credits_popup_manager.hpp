#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/ui/native_dialog.hpp"

namespace vantrel::redeem_credits {

/// The system alert that tells the player what the credits granted. Its texts are keys of
/// the language tables.
class RedeemCreditsPopupManager : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RedeemCreditsPopupManager")
 public:
  std::string RCPopupTitleKey = "redeemcredits.title";
  std::string RCPopupIntroKey = "redeemcredits.intro";
  std::string RCPopupCoinMessageKey = "redeemcredits.coins_granted";
  std::string RCPopupLevelMessageKey = "redeemcredits.level";
  std::string RCPopupOptOutMessageKey = "redeemcredits.optout";
  std::string RCPopupNoAdsMessageKey = "redeemcredits.noads";
  std::string RCPopupPlayerSkinMessageKey = "redeemcredits.skins";
  std::string RCPopupOKButtonKey = "redeemcredits.ok";

  /// Builds an alert titled with the localised title and the message.
  void SetupAlertView(const std::string& message);
  /// Both act on the alert built last; nothing when none is built.
  void AddAction(const std::string& title, std::function<void()> action);
  void Show();

  template <class V>
  friend void Fields(V& v, RedeemCreditsPopupManager& c) {
    v("RCPopupTitleKey", c.RCPopupTitleKey);
    v("RCPopupIntroKey", c.RCPopupIntroKey);
    v("RCPopupCoinMessageKey", c.RCPopupCoinMessageKey);
    v("RCPopupLevelMessageKey", c.RCPopupLevelMessageKey);
    v("RCPopupOptOutMessageKey", c.RCPopupOptOutMessageKey);
    v("RCPopupNoAdsMessageKey", c.RCPopupNoAdsMessageKey);
    v("RCPopupPlayerSkinMessageKey", c.RCPopupPlayerSkinMessageKey);
    v("RCPopupOKButtonKey", c.RCPopupOKButtonKey);
  }

 private:
  std::optional<engine::NativeDialog::Dialog> m_alert;
};

}  // namespace vantrel::redeem_credits
