/*
 * Reports what the player does in popups, rating requests, score sharing, community pages and
 * cross-promotion. The popup handlers all come down to HandlePlayerUIInteraction, which sends a
 * pair of texts: the type names the popup and the choice names the show or the button.
 * HandlePopupShow finds the right show handler by the popup's name, while buttons are reported by
 * direct calls. The remaining handlers build their own events, and some of them first ask the
 * configuration whether to report at all.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/config/shared_app_config.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

// The popup, rate-me, sharing, community and cross-promotion reports of the logger.

namespace yolkrise {

namespace {

// Default settings stand in while no configuration exists, so the switches and the interval below
// always have a value. They are static to keep the returned reference valid.
const GameConfig& Settings() {
  static const GameConfig defaults;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  return config ? config->GameConfig : defaults;
}

}  // namespace

// The texts are sent as given, without a check against a list. A changed text therefore starts a
// new series in the reports instead of continuing the old one.
void LogManagerComponent::HandlePlayerUIInteraction(std::string_view type, std::string_view choice) {
  LogEvent(AnalyticsEventFactory::CreatePlayerUIInteractEvent(type, choice), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandlePopupShow(const std::string& name) {
  using Report = void (LogManagerComponent::*)();
  // The size must match the rows. With 13 and only 12 rows, the last entry would hold an empty
  // name and a null method, and a popup with an empty name would call it. The daily challenge and
  // skin unlock popups have no row, so their shows are reported only by calling their handlers
  // directly.
  static constexpr std::array<std::pair<std::string_view, Report>, 12> kReported{{
      {"SecretSkin", &LogManagerComponent::HandleSecretSkinPopupShow},
      {"AboutUs", &LogManagerComponent::HandleAboutPopupShow},
      {"NameChange", &LogManagerComponent::HandleNameChangePopupShow},
      {"NotEnoughCoins", &LogManagerComponent::HandleNotEnoughCoinsPopupShow},
      {"PreRegistrationReward", &LogManagerComponent::HandlePreRegistrationRewardPopupShow},
      {"LoadIn", &LogManagerComponent::HandleLoadInPopupShow},
      {"RateMe", &LogManagerComponent::HandleRatePopupShow},
      {"DailyLoginBonus", &LogManagerComponent::HandleDailyLoginBonusPopupShow},
      {"LiveEventReminder", &LogManagerComponent::HandleLiveEventReminderPopupShow},
      {"LiveEventFreeGame", &LogManagerComponent::HandleLiveEventFreeEventPopupShow},
      {"SlotMachine", &LogManagerComponent::HandleSlotMachinePopupShow},
      {"LimitedRVSkin", &LogManagerComponent::HandleLimitedRVSkinPopupShow},
  }};
  // The comparison is exact and case-sensitive: "RateMe" sends the type "rate_popup", while
  // "rateme" matches nothing and is dropped silently.
  for (const auto& [popup, report] : kReported)
    if (popup == name) {
      (this->*report)();
      // Names are unique in the table, so the search ends at the first match.
      return;
    }
}

// These handlers differ only in their two texts. A show is always "popup_show" and a fixed button
// starts with "button_", which keeps the choices comparable between popups.
void LogManagerComponent::HandleRatePopupShow() { HandlePlayerUIInteraction("rate_popup", "popup_show"); }
void LogManagerComponent::HandleRatePopupClose() { HandlePlayerUIInteraction("rate_popup", "button_close"); }
void LogManagerComponent::HandleRatePopupYes() { HandlePlayerUIInteraction("rate_popup", "button_yes"); }
void LogManagerComponent::HandleRatePopupNo() { HandlePlayerUIInteraction("rate_popup", "button_no"); }
void LogManagerComponent::HandleNameChangePopupShow() { HandlePlayerUIInteraction("name_change_popup", "popup_show"); }
void LogManagerComponent::HandleNameChangePopupClose() { HandlePlayerUIInteraction("name_change_popup", "button_close"); }
void LogManagerComponent::HandleNameChangePopupConfirm() {
  HandlePlayerUIInteraction("name_change_popup", "button_confirm");
}
void LogManagerComponent::HandleNameChangePopupCancel() {
  HandlePlayerUIInteraction("name_change_popup", "button_cancel");
}
void LogManagerComponent::HandleNotEnoughCoinsPopupShow() {
  HandlePlayerUIInteraction("not_enough_coins_popup", "popup_show");
}
void LogManagerComponent::HandleAboutPopupShow() { HandlePlayerUIInteraction("about_popup", "popup_show"); }
void LogManagerComponent::HandleDailyChallengePopupShow() {
  HandlePlayerUIInteraction("daily_challenge_popup", "popup_show");
}
void LogManagerComponent::HandleDailyChallengePopupPlay() {
  HandlePlayerUIInteraction("daily_challenge_popup", "button_play");
}
void LogManagerComponent::HandleDailyChallengePopupClose() {
  HandlePlayerUIInteraction("daily_challenge_popup", "button_close");
}
void LogManagerComponent::HandleSkinUnlockPopupShow() { HandlePlayerUIInteraction("skin_unlock_popup", "popup_show"); }
void LogManagerComponent::HandleDailyLoginBonusPopupShow() {
  HandlePlayerUIInteraction("daily_login_bonus_popup", "popup_show");
}
void LogManagerComponent::HandleDailyLoginBonusPopupRewardOpen() {
  HandlePlayerUIInteraction("daily_login_bonus_popup", "button_gift_open");
}
// The argument is not reported here; the amount of a daily reward goes out through
// HandleDailyLoginRewardCollected.
void LogManagerComponent::HandleDailyLoginBonusPopupCollect(std::int32_t /*ignored*/) {
  HandlePlayerUIInteraction("daily_login_bonus_popup", "button_collect");
}
void LogManagerComponent::HandleDailyLoginBonusPopupClose() {
  HandlePlayerUIInteraction("daily_login_bonus_popup", "button_close");
}
void LogManagerComponent::HandlePreRegistrationRewardPopupShow() {
  HandlePlayerUIInteraction("pre_registration_reward_popup", "popup_show");
}
void LogManagerComponent::HandleSecretSkinPopupShow() { HandlePlayerUIInteraction("secret_skin_popup", "popup_show"); }
void LogManagerComponent::HandleLimitedRVSkinPopupShow() {
  HandlePlayerUIInteraction("limited_rv_skin_popup", "popup_show");
}
// The type carries no "_popup" ending here, nor in the load-in, free game and live event handlers
// below, so a filter on that ending would miss them.
void LogManagerComponent::HandleSlotMachinePopupShow() { HandlePlayerUIInteraction("slot_machine", "popup_show"); }
void LogManagerComponent::HandleLoadInPopupShow() { HandlePlayerUIInteraction("load_in", "popup_show"); }
void LogManagerComponent::HandleLoadInPopupClose() { HandlePlayerUIInteraction("load_in", "button_close"); }
// The action becomes the choice unchanged, so the caller decides its wording and should keep to
// the "button_" style if it is to group with the fixed buttons.
void LogManagerComponent::HandleLoadInPopupAction(std::string_view action) { HandlePlayerUIInteraction("load_in", action); }
void LogManagerComponent::HandleFreeGamePopupAction(std::string_view action) {
  HandlePlayerUIInteraction("free_game", action);
}
void LogManagerComponent::HandleLiveEventReminderPopupShow() {
  HandlePlayerUIInteraction("live_event_reminder", "popup_show");
}
// Reached from the table under "LiveEventFreeGame", although the type sent is
// "live_event_free_event".
void LogManagerComponent::HandleLiveEventFreeEventPopupShow() {
  HandlePlayerUIInteraction("live_event_free_event", "popup_show");
}

void LogManagerComponent::HandleRateUsAttempt(std::int32_t attempts, bool rated) {
  LogEvent(AnalyticsEventFactory::CreateRateUsAttemptEvent(attempts, rated), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleRateUsSuccess(std::int32_t attempts, double seconds) {
  // Times are capped at an hour so that a few very long waits do not distort averages: 5000
  // seconds are reported as 3600, while 120 stay 120.
  LogEvent(AnalyticsEventFactory::CreateRateUsSuccessEvent(attempts, std::min(seconds, 3600.0)),
           Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleRateUsFail(std::int32_t attempts) {
  LogEvent(AnalyticsEventFactory::CreateRateUsFailEvent(attempts), Networks::NoTenjinAndFacebook);
}

// The source is optional and handed on as it is, so a share without one is still reported.
void LogManagerComponent::HandlePlayerDidShareScore(std::string_view method, std::string_view state,
                                                    std::optional<std::string_view> source) {
  LogEvent(AnalyticsEventFactory::CreatePlayerDidShareScoreEvent(method, state, source), Networks::NoTenjinAndFacebook);
}

void LogManagerComponent::HandleCommunityPage(bool opened, std::int32_t seconds) {
  // Opening and closing have separate switches, and only the one for the given case counts. With
  // opening on and closing off, a call with opened set is reported and the matching close is
  // dropped.
  if (opened ? !Settings().CommunityPageOpenLogging : !Settings().CommunityPageCloseLogging) return;
  LogEvent(AnalyticsEventFactory::CreateCommunityPage(opened, seconds), Networks::All);
}

void LogManagerComponent::HandleCommunityVideoWatched(std::string_view videoId, std::int32_t seconds) {
  // Without this switch the event is not even built.
  if (!Settings().CommunityWatchedVideoLogging) return;
  LogEvent(AnalyticsEventFactory::CreateCommunityVideoWatched(videoId, seconds), Networks::All);
}

// Can send two events for one happening, because the networks get different fields. The first
// carries the source and leaves the second field empty; the second carries the logging interval
// there and leaves the source empty. The fields are positional, so their order must match the
// struct the factory takes.
void LogManagerComponent::HandleCrossPromo(std::string_view type, std::string_view state, std::string_view game,
                                           std::string_view source, bool toVrLog) {
  LogEvent(AnalyticsEventFactory::CreateCrossPromoEvent(
               {std::string(type), {}, std::string(state), std::string(game), std::string(source)}),
           Networks::NoVrLogs);
  // Holds back only the session log's copy; the event above has already gone out. The choice is
  // the caller's, as no count is kept here.
  if (!toVrLog) return;
  // The interval is sent as text, so a setting of 5 arrives as "5".
  LogEvent(AnalyticsEventFactory::CreateCrossPromoEvent({std::string(type),
                                                         std::to_string(Settings().CrossPromoLoggingInterval),
                                                         std::string(state), std::string(game), {}}),
           Networks::VrSessionLog);
}

}  // namespace yolkrise
