#pragma once

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// The pre-registration reward's owner.
class IPreregistrationReward {
 public:
  virtual ~IPreregistrationReward() = default;
  /// Grants the reward when it is due; whether it was granted now.
  virtual bool TryShowingPreRegistrationRewardPopup() = 0;
};

/// The pre-registration reward facade; the skin store asks it each time the store opens.
/// Without a registered manager there is never a reward.
class PreregistrationManager {
 public:
  PreregistrationManager() = delete;
  /// The online layer registers its manager; null unregisters it.
  static void Register(IPreregistrationReward* manager) { s_manager = manager; }
  static bool IsRegistered(const IPreregistrationReward* manager) { return s_manager == manager; }
  /// Whether the reward was granted now.
  static bool TryShowingPreRegistrationRewardPopup() {
    return s_manager && s_manager->TryShowingPreRegistrationRewardPopup();
  }

 private:
  static inline engine::StaticSlot<IPreregistrationReward*> s_manager;
};

}  // namespace yolkrise
