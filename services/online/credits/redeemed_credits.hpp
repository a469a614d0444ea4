#pragma once

#include <string>
#include <vector>

#include "services/online/credits/credits_info.hpp"

namespace vantrel::redeem_credits {

/// The credits already applied, kept as digests in the save record. The backend keeps
/// sending a credit until it learns it was claimed, and nothing tells it so: without this
/// every return to the foreground would pay the same credit again.
class RedeemedCredits {
 public:
  /// A digest of what makes a credit itself (app, player, type, amount, further credits,
  /// time); the claimed flag and the hash are left out, as the backend may change them.
  static std::string DigestOf(const CreditsInfo& credit);
  /// The records not applied yet, in order; a record repeated within the reply counts once.
  static std::vector<CreditsInfo> LeaveOutRedeemed(const std::vector<CreditsInfo>& credits);
  /// Marks the records applied in the save record; they are written with the next save,
  /// together with what they granted.
  static void Record(const std::vector<CreditsInfo>& credits);
};

}  // namespace vantrel::redeem_credits
