#pragma once

#include <cstdint>
#include <string>

namespace vantrel::redeem_credits {

/// Coins: added through the game flow, then the save written.
class CoinCreditRedeemer {
 public:
  static void RedeemCoin(std::int32_t amount);
};

/// A level to jump to: from 1 to the number of levels, and not the one being played.
class LevelCreditRedeemer {
 public:
  static bool TryRedeemLevel(std::int32_t level);
  /// The same, and the game scene reloads on success.
  static bool RedeemLevel(std::int32_t level);
};

/// An opt-out of advertising tracking: the advert SDK's consent is revoked, for good.
class AdsOptOutRedeemer {
 public:
  static void OptOutUser();
};

/// No more interstitials and banners.
class NoAdsCreditRedeemer {
 public:
  static void RedeemNoAds();
};

/// A player skin by its rule ID; false (logged) for a skin this game does not know.
class SkinCreditRedeemer {
 public:
  static bool RedeemPlayerSkin(const std::string& skinId);
};

}  // namespace vantrel::redeem_credits
