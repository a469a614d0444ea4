#pragma once

namespace yolkrise {

/// The pre-registration reward. No pre-registration campaign runs, so there is never a
/// reward popup to show.
class PreregistrationManager {
 public:
  PreregistrationManager() = delete;
  /// Whether the reward popup was shown: never.
  static bool TryShowingPreRegistrationRewardPopup() { return false; }
};

}  // namespace yolkrise
