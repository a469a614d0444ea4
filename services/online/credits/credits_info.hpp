#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/online/backend/server_response_data.hpp"

namespace vantrel::redeem_credits {

/// One credit as the backend sends it. Only `type`, `amount` and `metaData` are acted on;
/// the rest is carried (the verification hash too: nothing here checks it).
struct CreditsInfo {
  std::string appName;
  std::string uid;
  std::string type;
  std::int32_t amount = 0;
  bool claimed = false;
  std::string metaData;
  std::int64_t time = 0;
  std::string verifyRedeemHash;

  template <class V>
  friend void Fields(V& v, CreditsInfo& c) {
    v("appName", c.appName);
    v("uid", c.uid);
    v("type", c.type);
    v("amount", c.amount);
    v("claimed", c.claimed);
    v("metaData", c.metaData);
    v("time", c.time);
    v("verifyRedeemHash", c.verifyRedeemHash);
  }
};

/// A credits reply: the backend's error record, or the claimable credits.
struct ClaimableCredits {
  std::optional<ServerErrorObjectInfo> error;
  std::vector<CreditsInfo> result;
};

/// Reads a reply body. Nothing (logged with the reason) when it is too long, not JSON, not an
/// object, or any part of it has the wrong kind: a reply is applied whole or not at all.
std::optional<ClaimableCredits> ReadClaimableCredits(std::string_view body);

}  // namespace vantrel::redeem_credits
