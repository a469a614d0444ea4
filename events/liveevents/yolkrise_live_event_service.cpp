/*
 * Answers the game's questions about live events by reading the feature's current event afresh on
 * each call, so nothing about the event is cached here. The getters go through one cast to the
 * game's event type and fall back to a neutral answer when it yields null. State changes run
 * through `HandleEventState`, which starts, ends or refreshes according to the feature's state.
 * The reminder, daily and completion popups keep their progress in the settings store, the save
 * file or the daily reset component, and the service itself holds just the feature pointer and two
 * flags.
 */
#include "events/liveevents/yolkrise_live_event_service.hpp"

#include <algorithm>
#include <cstdio>
#include <random>

#include "core/facades/ads_manager.hpp"
#include "core/facades/load_in_popup_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/time_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "economy/timed/daily_feature_reset_component.hpp"
#include "economy/timed/daily_feature_reset_registry.hpp"
#include "engine/log/log.hpp"
#include "events/liveevents/live_events_feature.hpp"
#include "events/liveevents/yolkrise_live_event.hpp"
#include "gameplay/facades/live_event_started_event.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"

namespace yolkrise {

namespace {

using vantrel::live_events::LiveEventState;
constexpr std::int64_t kSecondsPerDay = 86400;

// Casts a feature event of whichever pointer type to the game's type while sharing ownership.
// Null, or an event of another kind, gives null, so callers need a single check for both.
template <class T>
std::shared_ptr<YolkriseLiveEvent> AsGameEvent(const std::shared_ptr<T>& event) {
  return std::dynamic_pointer_cast<YolkriseLiveEvent>(event);
}

// A rule without a player skin asset gives an empty key, which callers can't tell apart from
// having no rule at all.
std::string SkinKeyOf(const SkinUnlockRule& rule) {
  const auto asset = rule.PlayerSkinAsset();
  return asset ? asset->SkinKey() : std::string();
}

// Reads the missions' list rather than the bucket, which `OnEventStarted` refreshes, so upcoming,
// previous and old events can be asked too. Rules the database lacks are already left out, so the
// result may be shorter than the missions.
std::vector<std::string> RuleIdsOf(const YolkriseLiveEvent& event) {
  std::vector<std::string> ids;
  for (const auto& rule : event.EventSkinUnlockRulesList()) ids.push_back(rule->RuleID());
  return ids;
}

}  // namespace

// The pointer owns nothing: use it within the call and ask again later, because `HandleEventState`
// may end the event it points to.
YolkriseLiveEvent* YolkriseLiveEventService::LiveEvent() const {
  return m_feature ? dynamic_cast<YolkriseLiveEvent*>(m_feature->CurrentEvent().get()) : nullptr;
}

std::shared_ptr<YolkriseLiveEvent> YolkriseLiveEventService::UpcomingLiveEvent() const {
  return m_feature ? AsGameEvent(m_feature->GetUpcomingLiveEvent()) : nullptr;
}

std::shared_ptr<YolkriseLiveEvent> YolkriseLiveEventService::PreviousLiveEvent() const {
  return m_feature ? AsGameEvent(m_feature->GetPreviousLiveEvent()) : nullptr;
}

// No value means there is no feature to ask; an empty list means the feature has no old events of
// the game's kind. `OldEventsSkinRuleIDs` passes this difference on.
std::optional<std::vector<std::shared_ptr<YolkriseLiveEvent>>> YolkriseLiveEventService::OldLiveEvents() const {
  if (!m_feature) return std::nullopt;
  std::vector<std::shared_ptr<YolkriseLiveEvent>> old;
  for (const auto& event : m_feature->GetOldLiveEvents())
    if (auto game = AsGameEvent(event)) old.push_back(std::move(game));
  return old;
}

// Ready counts as active although `HandleEventState` has yet to start the event, so a true answer
// does not prove that the start has run.
bool YolkriseLiveEventService::IsActive() const {
  if (!m_feature) return false;
  const LiveEventState state = m_feature->State();
  return state == LiveEventState::Active || state == LiveEventState::Ready;
}

bool YolkriseLiveEventService::IsEventOneWeekIn() const { return m_feature && m_feature->IsLiveEventOneWeekIn(); }

// The free game lasts until the save file names this event as the last one played. The save holds
// the ID as text, hence the conversion: with event 12 running, a stored "12" ends the offer and a
// stored "11" leaves it open.
bool YolkriseLiveEventService::GetsFreeLiveEventGame() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event && IsEventOneWeekIn() && SaveFileAccessor::LastEventPlayedID() != std::to_string(event->ID);
}

bool YolkriseLiveEventService::NeedsAdsForChallenge() const {
  if (SaveFileAccessor::DidPurchaseRemoveAds() || GetsFreeLiveEventGame()) return false;
  // Not the stored "isEventForcePlay" itself: nothing would clear it without the popup, and
  // every later game would be free.
  return !m_forcePlay;
}

// When no rewarded video is available the event can still be entered if this game needs no advert,
// which is the case after the remove-ads purchase, with the free game or while play is forced.
bool YolkriseLiveEventService::IsAccessible() const {
  return IsActive() && (vantrel::ads::AdsManager::IsRVAvailable() || !NeedsAdsForChallenge());
}

// An event with an empty bucket answers true as well, since no rule in it is locked. Ask
// `AssetsReady` first where that matters, as the daily popup check does, because it demands a rule
// in the bucket.
bool YolkriseLiveEventService::UnlockedAllRewards() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event && event->CheckAllSkinsUnlocked();
}

bool YolkriseLiveEventService::AssetsReady() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event && event->AssetsReady();
}

std::optional<std::int32_t> YolkriseLiveEventService::CurrentEventID() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event ? std::optional(event->ID) : std::nullopt;
}

std::optional<std::string> YolkriseLiveEventService::CurrentEventLoggingID() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event ? std::optional(event->LoggingID) : std::nullopt;
}

// Zero stands for no current event. With one, a bucket of three rules gives 2 after the first
// unlock and stays at 3 once all are unlocked.
std::int32_t YolkriseLiveEventService::CurrentMissionNumber() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event ? event->GetCurrentMissionNumber() : 0;
}

std::optional<std::int32_t> YolkriseLiveEventService::UpcomingEventID() const {
  const auto upcoming = UpcomingLiveEvent();
  return upcoming ? std::optional(upcoming->ID) : std::nullopt;
}

bool YolkriseLiveEventService::DidDisplayEventChallengePopup() const {
  return vantrel::SettingsStoreUtility::GetBool(kDidDisplayEventChallengeKey, false);
}

void YolkriseLiveEventService::SetDidDisplayEventChallengePopup(bool displayed) {
  vantrel::SettingsStoreUtility::SetBool(kDidDisplayEventChallengeKey, displayed);
}

void YolkriseLiveEventService::SetOptedInReminderForLiveEventID(std::int32_t eventId) {
  vantrel::SettingsStoreUtility::SetInt(kOptedInReminderKey, eventId);
}

// One ID is stored, so opting in for another event replaces the earlier choice. The default of -1
// stands for no choice made.
bool YolkriseLiveEventService::HasOptedInRemindMeForEventID(std::int32_t eventId) const {
  return vantrel::SettingsStoreUtility::GetInt(kOptedInReminderKey, -1) == eventId;
}

// Decides whether a reminder is due, then leaves the showing to the load's finish action. For an
// event already reminded at stage 1, a call at stage 1 stops here and a call at stage 2 goes on.
// For an event with another logging ID the stored stage is ignored and any stage above 0 will do.
void YolkriseLiveEventService::CheckPromptForReminder() {
  if (LevelProgressionService::TotalLevelsFinished() <= 0) return;
  const std::shared_ptr<YolkriseLiveEvent> upcoming = UpcomingLiveEvent();
  if (!upcoming || HasOptedInRemindMeForEventID(upcoming->ID)) return;
  const std::int32_t stage = upcoming->GetReminderPopupSupposedInstance();
  if (SaveFileAccessor::LastPreEventTrigger() == upcoming->LoggingID) {
    // This event has had a reminder: the next one waits for a later stage.
    if (SaveFileAccessor::LiveEventReminderPopupAppearance() >= stage) return;
  } else if (stage <= 0) {
    return;
  }
  // The load may end after the schedule moved on or the service went: the finish action
  // looks the service up again and records what it shows for the event it loaded, only
  // while that event is still the upcoming one, and not once the player has left the level
  // it was asked for (it would go into the scene on its way out, unseen, its stage used up).
  std::weak_ptr<YolkriseLiveEvent> weak = upcoming;
  // The weak pointer keeps a pending load from holding on to an event the feature has dropped. The
  // scene counter is copied now, so a different value later shows that the player has moved on.
  upcoming->LoadWithFinishAction([weak, scenesLeft = GameFlowManager::ScenesLeft()] {
    const std::shared_ptr<YolkriseLiveEvent> loaded = weak.lock();
    if (!loaded || !loaded->IsReady || GameFlowManager::ScenesLeft() != scenesLeft) return;
    const auto* service = dynamic_cast<const YolkriseLiveEventService*>(LiveEventService::Manager());
    // The opt-in is checked a second time because the player may have accepted while the assets
    // were loading.
    if (!service || service->UpcomingLiveEvent() != loaded || service->HasOptedInRemindMeForEventID(loaded->ID)) return;
    // The stage is worked out again, since time has passed during the load. Storing the stage that
    // holds now keeps the next prompt from repeating it.
    const std::int32_t now = loaded->GetReminderPopupSupposedInstance();
    if (now <= 0) return;
    SaveFileAccessor::SetLiveEventReminderPopupAppearance(now);
    SaveFileAccessor::SetLastPreEventTrigger(loaded->LoggingID);
    PopupService::ShowPopupWithName(kReminderPopupName);
  });
}

// Without a registered daily reset component the popup never shows, as nothing could record that
// today's display was used.
bool YolkriseLiveEventService::CanShowDailyLiveEventPopup() const {
  const DailyFeatureResetComponent* daily = DailyFeatureResetRegistry::Find(kDailyDisplayResetName);
  if (!daily || !daily->IsDailyFeatureAvailable()) return false;
  if (LoadInPopupUtility::DidShowLoadInPopupForCurrentSesion() || s_freeGamePopupOpen) return false;
  if (!IsActive() || !AssetsReady() || UnlockedAllRewards()) return false;
  return LevelProgressionService::TotalLevelsFinished() > 0 && CurrentGameType() != GameType::MiniGame;
}

void YolkriseLiveEventService::ShowDailyLiveEventPopup() {
  // Set before the attempt, so the challenge popup counts as displayed even when the daily popup
  // could not be made.
  SetDidDisplayEventChallengePopup(true);
  // Today's display is used only by a popup that came: one that could not be made is
  // tried again at the next chain.
  if (!PopupService::ShowPopupWithName(kDailyPopupName)) {
    engine::Log::Warning("Daily live-event popup: no popup named '" + std::string(kDailyPopupName) + "'");
    return;
  }
  if (DailyFeatureResetComponent* daily = DailyFeatureResetRegistry::Find(kDailyDisplayResetName)) daily->OnDailyFeatureRewardCollected();
}

// Stores the ID of the event rather than a flag, so a new event with another ID counts as not yet
// congratulated without any reset.
bool YolkriseLiveEventService::CompletionShown() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event && vantrel::SettingsStoreUtility::GetInt(kCompletionShownKey, -1) == event->ID;
}

void YolkriseLiveEventService::MarkCompletionShown() const {
  if (const YolkriseLiveEvent* event = LiveEvent()) vantrel::SettingsStoreUtility::SetInt(kCompletionShownKey, event->ID);
}

// Moves the event on by one step per call, so it has to be called repeatedly as time passes.
// Observers are told after `StartEvent` has returned, so they find the start already carried out.
void YolkriseLiveEventService::HandleEventState() {
  if (!m_feature) return;
  switch (m_feature->State()) {
    case LiveEventState::ShouldEnd:
      // An event left current without ever starting is ended too once its period is over.
      if (m_feature->EndEvent() || m_feature->EndExpiredEvent()) {
        // Cleared only when an event really ended, so that the next event starts with its
        // challenge popup not displayed. If neither call ended one, nothing changes and a later
        // call tries again.
        SetDidDisplayEventChallengePopup(false);
        // The slot is free again: an event that is ongoing now may take it at once.
        m_feature->Refresh();
      }
      break;
    case LiveEventState::Ready:
      m_feature->StartEvent();
      LiveEventStartedEvent::NotifyObservers();
      break;
    default:
      m_feature->Refresh();
      break;
  }
}

std::shared_ptr<const LevelTheme> YolkriseLiveEventService::GetEventLevelTheme() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event ? event->EventLevelTheme() : nullptr;
}

std::string YolkriseLiveEventService::GetEventLevelThemeID() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event ? event->ThemeID() : std::string();
}

// Draws from all rules of the bucket, locked or not. The empty check must come first: size minus
// one would wrap round to a huge upper bound.
std::string YolkriseLiveEventService::GetRandomEventSkin() const {
  const YolkriseLiveEvent* event = LiveEvent();
  if (!event || event->SkinUnlockRules().empty()) return {};
  // Seeded once per thread and then kept, so successive calls continue one sequence.
  static thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, event->SkinUnlockRules().size() - 1);
  return SkinKeyOf(*event->SkinUnlockRules()[pick(random)]);
}

// Takes the first locked rule in bucket order. If that rule has no skin asset the result is empty;
// the search does not go on to the next rule.
std::string YolkriseLiveEventService::GetCurrentLockedEventSkin() const {
  const YolkriseLiveEvent* event = LiveEvent();
  if (!event) return {};
  for (const auto& rule : event->SkinUnlockRules())
    if (!rule->IsUnlocked()) return SkinKeyOf(*rule);
  return {};
}

bool YolkriseLiveEventService::CurrentEventHasSkinID(const std::string& skinKey) const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event && event->CheckIfEventHasSkinID(skinKey);
}

std::vector<SkinRuleState> YolkriseLiveEventService::EventSkinUnlockRules() const {
  const YolkriseLiveEvent* event = LiveEvent();
  return event ? SkinRuleStatesOf(*event) : std::vector<SkinRuleState>{};
}

std::vector<SkinRuleState> YolkriseLiveEventService::SkinRuleStatesOf(const YolkriseLiveEvent& event) {
  return SkinRuleStatesOf(event.EventSkinUnlockRulesList());
}

// Gives one state per rule in the given order, so positions match the input. The rules must not be
// null, whereas null rewards are skipped, so a state may hold fewer keys than its rule has
// rewards.
std::vector<SkinRuleState> YolkriseLiveEventService::SkinRuleStatesOf(const std::vector<std::shared_ptr<SkinUnlockRule>>& rules) {
  std::vector<SkinRuleState> states;
  for (const auto& rule : rules) {
    SkinRuleState state;
    state.Unlocked = rule->IsUnlocked();
    for (const auto& reward : rule->Rewards())
      if (reward) state.RewardSkinKeys.push_back(reward->SkinKey());
    states.push_back(std::move(state));
  }
  return states;
}

std::vector<std::string> YolkriseLiveEventService::PreviousEventSkinRuleIDs() const {
  const auto previous = PreviousLiveEvent();
  return previous ? RuleIdsOf(*previous) : std::vector<std::string>{};
}

// Joins the IDs event by event in the feature's order. A rule used by two old events appears
// twice.
std::optional<std::vector<std::string>> YolkriseLiveEventService::OldEventsSkinRuleIDs() const {
  const auto old = OldLiveEvents();
  if (!old) return std::nullopt;
  std::vector<std::string> ids;
  for (const auto& event : *old) {
    std::vector<std::string> more = RuleIdsOf(*event);
    ids.insert(ids.end(), more.begin(), more.end());
  }
  return ids;
}

bool YolkriseLiveEventService::IsSkinRuleIdFromOldEvent(const std::string& ruleId) const {
  const auto ids = OldEventsSkinRuleIDs();
  return ids && std::find(ids->begin(), ids->end(), ruleId) != ids->end();
}

std::optional<std::chrono::system_clock::time_point> YolkriseLiveEventService::EventEndDate() const {
  const YolkriseLiveEvent* event = LiveEvent();
  if (!event) return std::nullopt;
  return TimeUtility::ConvertEpochSecondsToSystemDateTime(event->EndDate);
}

// May be negative once the end has passed. The largest span stands for no event, which makes
// `IsTimeLeftGreaterThanOrEqualToOneDay` true and the text below none.
std::chrono::seconds YolkriseLiveEventService::TimeLeftBeforeEventEnd() const {
  const YolkriseLiveEvent* event = LiveEvent();
  if (!event) return std::chrono::seconds::max();
  return std::chrono::seconds{event->EndDate - TimeUtility::ServerTimeNowTicksInSecond()};
}

std::optional<std::string> YolkriseLiveEventService::TimeLeftBeforeEventEndInString() const {
  const std::chrono::seconds left = TimeLeftBeforeEventEnd();
  // The countdown text exists only under a full day: 86400 seconds give none, 86399 give
  // "23:59:59". An end five seconds ago gives "-00:00:05".
  if (left.count() >= kSecondsPerDay) return std::nullopt;
  return TimeSpanText(left);
}

bool YolkriseLiveEventService::IsTimeLeftGreaterThanOrEqualToOneDay() const {
  return TimeLeftBeforeEventEnd().count() >= kSecondsPerDay;
}

// For 90061 seconds the day count is 1 and 3661 seconds remain, which gives "1.01:01:01"; the same
// span below zero gives "-1.01:01:01".
std::string YolkriseLiveEventService::TimeSpanText(std::chrono::seconds span) {
  const bool negative = span.count() < 0;
  // Counted on the magnitude as unsigned: the smallest span has no positive twin.
  std::uint64_t total = negative ? 0ULL - static_cast<std::uint64_t>(span.count()) : static_cast<std::uint64_t>(span.count());
  const std::uint64_t days = total / kSecondsPerDay;
  total %= kSecondsPerDay;
  // The days are taken off first, so the hours stay below 24 and the text needs eight characters
  // and its terminator.
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02u:%02u:%02u", static_cast<unsigned>(total / 3600),
                static_cast<unsigned>(total / 60 % 60), static_cast<unsigned>(total % 60));
  std::string text = negative ? "-" : "";
  if (days > 0) text += std::to_string(days) + ".";
  return text + clock;
}

}  // namespace yolkrise
