/*
 * Toggles the return-user popup and hands on at once, without waiting for it to close.
 */
#include "economy/timed/return_user_reward_step.hpp"

#include "economy/timed/app_inactivity_utility.hpp"

namespace yolkrise {

engine::Routine ReturnUserRewardStep::Handle() {
  AppInactivityUtility::ToggleReturnUserRewardPopup();
  CompleteAndHandleNext();
  co_return;
}

}  // namespace yolkrise
