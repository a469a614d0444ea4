/*
 * Asks for the popup, lets one frame pass, then completes the step whether or not the popup was
 * shown.
 */
#include "economy/timed/daily_login_bonus_popup_step.hpp"

#include "economy/timed/daily_login_bonus_service.hpp"

namespace yolkrise {

engine::Routine DailyLoginBonusPopupStep::Handle() {
  DailyLoginBonusService::DisplayDailyLoginBonusPopupIfPossible();
  co_await engine::NextFrame();
  CompleteAndHandleNext();
}

}  // namespace yolkrise
