/*
 * Records when the game becomes active and inactive, and turns the gap between the two into a
 * return reward. Leaving settles the rewards, schedules notifications and stores the inactive
 * date; coming back cancels the notifications, stores a new active date and checks the absence.
 * Start-up takes the same return path. A won rule waits in memory until
 * ToggleReturnUserRewardPopup can show it.
 */
#include "economy/skins/app_inactivity_manager_component.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "economy/timed/local_notification_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/utility/string_utility.hpp"
#include "economy/skins/inactive_user_skin_rewards.hpp"
#include "economy/skins/return_user_skin_reward_popup.hpp"
#include "engine/time/wall_clock.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

using DateTime = AppInactivityManagerComponent::DateTime;


// Whole seconds: the stored text holds no fraction.
DateTime Now() { return std::chrono::floor<std::chrono::seconds>(engine::WallClock::Now()); }

// The localised name of the previous live event's skin when the rule is one of its skins;
// else the mystery-skin text.
std::string NotificationArgument(const std::string& ruleId) {
  const std::vector<std::string> eventRules = LiveEventService::PreviousEventSkinRuleIDs();
  if (std::find(eventRules.begin(), eventRules.end(), ruleId) != eventRules.end())
    if (const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId); rule && !rule->Rewards().empty())
      return Localiser::Localise(rule->Rewards().front()->SkinKey());
  return Localiser::Localise(LocalNotificationService::kDefaultMessageArgument);
}

LocalNotificationAction BuildNotification(const LapsedUserNotificationConfig& entry, const std::string& ruleId) {
  LocalNotificationAction action;
  action.Id = entry.Id;
  // The hours count from the moment the game is left: an entry of 24 hours scheduled at 18:00
  // fires at 18:00 the next day.
  action.FireTime = engine::WallClock::Now() + std::chrono::hours(entry.Hours);
  action.Repeating = entry.IsRepeating;
  action.Intent = entry.Intent;
  action.Title = Localiser::Localise(entry.Title);
  action.Message = Localiser::Localise(entry.Message, std::vector<engine::text::FormatArg>{NotificationArgument(ruleId)});
  return action;
}

}  // namespace

engine::Routine AppInactivityManagerComponent::InitialiseComponent() {
  BecomeActive();
  AppInactivityUtility::Register(this);
  // This must be set before CheckForReturnReward, because the time span reads as zero until then.
  m_isInitialised = true;
  CancelLapsedUserNotifications();
  CheckForReturnReward();
  co_return;
}

DateTime AppInactivityManagerComponent::AppInactiveStartDate() const {
  return vantrel::SettingsStoreUtility::GetDate(kInactiveStartDateKey, DateTime::min());
}

DateTime AppInactivityManagerComponent::AppActiveStartDate() const {
  return vantrel::SettingsStoreUtility::GetDate(kActiveStartDateKey, DateTime::min());
}

void AppInactivityManagerComponent::SetAppInactiveStartDate(DateTime date) {
  vantrel::SettingsStoreUtility::SetDate(kInactiveStartDateKey, date);
}

void AppInactivityManagerComponent::SetAppActiveStartDate(DateTime date) {
  vantrel::SettingsStoreUtility::SetDate(kActiveStartDateKey, date);
}

std::chrono::seconds AppInactivityManagerComponent::AppInactivityTimeSpan() const {
  const DateTime active = AppActiveStartDate();
  const DateTime inactive = AppInactiveStartDate();
  // The smallest date means that nothing was stored, as on a first run, which has no inactive date
  // yet. Subtracting it would overflow, so the absence counts as zero.
  if (!m_isInitialised || active == DateTime::min() || inactive == DateTime::min()) return std::chrono::seconds::zero();
  // Active at 10:00, left at 10:30 and back at 14:00 gives 12,600 seconds. If a later run began at
  // 12:00 and ended without storing an inactive date, the span starts at 12:00 and gives 7,200.
  const DateTime awaySince = std::max(inactive, m_previousActiveDate);
  return std::chrono::duration_cast<std::chrono::seconds>(active - awaySince);
}

void AppInactivityManagerComponent::BecomeActive() {
  // The old date has to be read before it is overwritten. Otherwise it would equal the new one and
  // each absence would come out as zero.
  m_previousActiveDate = AppActiveStartDate();
  SetAppActiveStartDate(Now());
}

void AppInactivityManagerComponent::GoInactive() {
  // Scheduling reads the inactive reward list, so the rewards are determined first.
  InactiveUserSkinRewards::PredetermineInactiveRewards();
  ScheduleLapsedUserNotifications();
  SetAppInactiveStartDate(Now());
}

void AppInactivityManagerComponent::OnApplicationPause(bool paused) {
  if (!m_isInitialised) return;
  if (paused) {
    GoInactive();
    return;
  }
  CancelLapsedUserNotifications();
  // The absence is measured up to the active date, so that date is renewed before the reward
  // check.
  BecomeActive();
  CheckForReturnReward();
}

void AppInactivityManagerComponent::OnApplicationQuit() { GoInactive(); }

void AppInactivityManagerComponent::CheckForReturnReward() {
  const std::int64_t seconds = AppInactivityTimeSpan().count();
  const std::string ruleId = InactiveUserSkinRewards::UnlockInactiveUserSkinGivenTime(seconds);
  // A check that grants nothing keeps a reward still waiting for its popup (a short pause
  // before the post-game chain ran would otherwise lose it).
  if (vantrel::runtime::StringUtility::IsBlank(ruleId)) return;
  // A newly won rule replaces one that is still waiting for its popup.
  m_pendingRuleId = ruleId;
  LocalNotificationService::LogReturnUserSkinUnlock(ruleId, seconds);
}

void AppInactivityManagerComponent::ToggleReturnUserRewardPopup() {
  if (vantrel::runtime::StringUtility::IsBlank(m_pendingRuleId)) return;
  engine::ui::Popup* popup = PopupService::GetPopup(ReturnUserSkinRewardPopup::kPopupName);
  auto* controller = popup ? popup->GetGameObject().GetComponent<ReturnUserSkinRewardPopup>() : nullptr;
  // Without the popup or its controller the pending rule is kept, so a later call can try again.
  // It is cleared only after the popup has been shown.
  if (!controller) return;
  // The skin image is set up before the popup is shown.
  controller->SetupSkinImageWithRuleID(m_pendingRuleId);
  PopupService::ShowCreatedPopup(popup, false);
  ReturnUserPopupActive = true;
  m_pendingRuleId.clear();
}

void AppInactivityManagerComponent::ScheduleLapsedUserNotifications() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return;
  const std::vector<std::string> rewards = InactiveUserSkinRewards::InactiveRewardList();
  std::size_t index = 0;
  for (const LapsedUserNotificationConfig& entry : LocalNotificationService::LapsedUserNotifications()) {
    if (!entry.Enabled) {
      // An entry that is now disabled may still be scheduled from an earlier time, so it is
      // cancelled as well as skipped. It uses up no reward.
      LocalNotificationService::CancelNotification(entry.Id);
      continue;
    }
    if (vantrel::runtime::StringUtility::IsBlank(rewards[index])) continue;
    LocalNotificationService::SetNotification(BuildNotification(entry, rewards[index]));
    // Scheduled entries take rewards 0, 1 and 2 in turn, and later ones stay on the last: five
    // enabled entries with rewards that are not blank use 0, 1, 2, 2, 2.
    if (index < 2) ++index;
  }
}

void AppInactivityManagerComponent::CancelLapsedUserNotifications() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return;
  // Entries are cancelled whether or not they are enabled.
  for (const LapsedUserNotificationConfig& entry : config->LapsedUserNotifications)
    LocalNotificationService::CancelNotification(entry.Id);
}

}  // namespace yolkrise
