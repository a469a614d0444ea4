#pragma once

#include <chrono>
#include <string>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/facades/app_inactivity_utility.hpp"

namespace yolkrise {

struct LapsedUserNotificationConfig;

/// Measures how long the game was away (from going to the background or quitting to
/// starting or coming back), hands it to the return-user skin rewards, keeps the won rule
/// until the return-user popup shows it, and schedules the lapsed-user notifications
/// whenever the game leaves the foreground (cancelling them when it comes back).
///
/// A run that ends without a pause or a quit (a crash, a kill) leaves an older inactive date
/// behind; the absence is therefore measured from the later of that date and the previous
/// run's active date, so play is never counted as absence.
class AppInactivityManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                      public vantrel::runtime::IGameComponent,
                                      public vantrel::runtime::IOrderedGameComponent,
                                      public IAppInactivityManager {
  ENGINE_COMPONENT("AppInactivityManagerComponent")
 public:
  using DateTime = std::chrono::system_clock::time_point;
  static constexpr const char* kInactiveStartDateKey = "app_inactive_start_date_key";
  static constexpr const char* kActiveStartDateKey = "app_active_start_date_key";

  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::AppInactivityTracker;
  }

  bool ReturnUserPopupActive = false;
  bool IsInitialised() const { return m_isInitialised; }
  const std::string& PendingReturnRewardRuleID() const { return m_pendingRuleId; }

  DateTime AppInactiveStartDate() const override;
  DateTime AppActiveStartDate() const override;
  void SetAppInactiveStartDate(DateTime date);
  void SetAppActiveStartDate(DateTime date);
  std::chrono::seconds AppInactivityTimeSpan() const override;
  void ToggleReturnUserRewardPopup() override;
  void SetReturnUserPopupActive(bool active) override { ReturnUserPopupActive = active; }

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override { AppInactivityUtility::Unregister(this); }

 private:
  void BecomeActive();
  void GoInactive();
  void CheckForReturnReward();
  void ScheduleLapsedUserNotifications();
  void CancelLapsedUserNotifications();

  bool m_isInitialised = false;
  std::string m_pendingRuleId;
  DateTime m_previousActiveDate = DateTime::min();  // the active date before the latest one
};

}  // namespace yolkrise
