#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/statics/static_reset.hpp"
#include "gameplay/facades/live_event_service.hpp"

namespace vantrel::live_events {
class LiveEventsFeature;
}

namespace yolkrise {

class SkinUnlockRule;
class YolkriseLiveEvent;

/// What the game asks of live events, answered from the live-event feature and its current
/// game event: whether one runs and can be played, the free game and the advert rule, the
/// event's skins, theme and time left. `HandleEventState` is the one place that starts and
/// ends events. Every question answers none or false without a feature or a current event.
class YolkriseLiveEventService : public ILiveEventManager {
 public:
  static constexpr const char* kDidDisplayEventChallengeKey = "DidDisplayEventChallenge";
  /// The upcoming event the player asked to be reminded of (one at a time).
  static constexpr const char* kOptedInReminderKey = "OptedInRemindMeForEventId";
  /// The event whose completion popup was shown (it congratulates once per event).
  static constexpr const char* kCompletionShownKey = "LiveEventCompletePopupShownForEventId";
  static constexpr const char* kReminderPopupName = "LiveEventReminder";
  static constexpr const char* kCompletePopupName = "LiveEventComplete";
  static constexpr const char* kDailyPopupName = "LiveEventBuddyRescue";
  static constexpr const char* kDailyDisplayResetName = "LIVE_EVENT_DAILY_DISPLAY";

  void Init(vantrel::live_events::LiveEventsFeature* feature) { m_feature = feature; }
  /// The live-event popup forces the event to be played (a push message asked for it): no
  /// advert then, until the popup lets go.
  void SetForcePlayEvent(bool forced) { m_forcePlay = forced; }
  vantrel::live_events::LiveEventsFeature* Feature() const { return m_feature; }

  /// The feature's current event when it is the game's kind; none otherwise.
  YolkriseLiveEvent* LiveEvent() const;
  std::shared_ptr<YolkriseLiveEvent> UpcomingLiveEvent() const;
  std::shared_ptr<YolkriseLiveEvent> PreviousLiveEvent() const;
  std::optional<std::vector<std::shared_ptr<YolkriseLiveEvent>>> OldLiveEvents() const;

  bool IsActive() const override;
  bool IsLiveEventAvailable() const { return IsActive(); }
  bool IsEventOneWeekIn() const override;
  bool GetsFreeLiveEventGame() const override;
  bool NeedsAdsForChallenge() const override;
  bool IsAccessible() const override;
  bool UnlockedAllRewards() const override;
  bool AssetsReady() const override;
  std::optional<std::int32_t> CurrentEventID() const override;
  std::optional<std::string> CurrentEventLoggingID() const override;
  std::int32_t CurrentMissionNumber() const override;
  std::optional<std::int32_t> UpcomingEventID() const override;

  /// The reminder before an upcoming event: after a finished level, for an event the player
  /// has not opted in for, once per stage as the start comes closer (a week, three days, two
  /// days, one day, the last day). The event's assets load first; the popup shows only if
  /// they are ready and the event is still the upcoming one when they are.
  void CheckPromptForReminder() override;
  static void SetOptedInReminderForLiveEventID(std::int32_t eventId);
  bool HasOptedInRemindMeForEventID(std::int32_t eventId) const override;
  /// Once a day the running event is advertised by its buddy-rescue popup, unless the load-in
  /// greeting came this run, the free-game dialogue is open, the event is not ready or all
  /// its skins are won, no level is finished or a mini-game runs.
  bool CanShowDailyLiveEventPopup() const override;
  void ShowDailyLiveEventPopup() override;
  /// The free-game dialogue is on screen (it tells the service while it is).
  static void SetFreeGamePopupOpen(bool open) { s_freeGamePopupOpen = open; }
  static bool FreeGamePopupOpen() { return s_freeGamePopupOpen; }
  /// The completion popup may congratulate the running event: all its skins are won and it
  /// has not been shown for this event before. `MarkCompletionShown` records it.
  bool ShouldShowCompletion() const { return UnlockedAllRewards() && !CompletionShown(); }
  bool CompletionShown() const;
  void MarkCompletionShown() const;
  bool DidDisplayEventChallengePopup() const override;
  void SetDidDisplayEventChallengePopup(bool displayed) override;

  void HandleEventState() override;
  void RefreshLiveEventState() override { HandleEventState(); }

  std::shared_ptr<const LevelTheme> GetEventLevelTheme() const override;
  std::string GetEventLevelThemeID() const override;
  /// A skin of a rule drawn at random from the bucket; empty without one.
  std::string GetRandomEventSkin() const;
  std::string GetCurrentLockedEventSkin() const override;
  bool CurrentEventHasSkinID(const std::string& skinKey) const override;
  bool CurrentEventHasAllSkinsUnlocked() const override { return UnlockedAllRewards(); }
  std::vector<SkinRuleState> EventSkinUnlockRules() const override;
  /// An event's skin rules, in its missions' order, as their lock state and reward skins.
  static std::vector<SkinRuleState> SkinRuleStatesOf(const YolkriseLiveEvent& event);
  /// The same of any list of rules (an event's bucket, say).
  static std::vector<SkinRuleState> SkinRuleStatesOf(const std::vector<std::shared_ptr<SkinUnlockRule>>& rules);
  std::vector<std::string> PreviousEventSkinRuleIDs() const override;
  std::optional<std::vector<std::string>> OldEventsSkinRuleIDs() const override;
  bool IsSkinRuleIdFromOldEvent(const std::string& ruleId) const override;

  /// The current event's end as a date-time; none without one.
  std::optional<std::chrono::system_clock::time_point> EventEndDate() const;
  /// The end minus server now; the largest span without an end.
  std::chrono::seconds TimeLeftBeforeEventEnd() const;
  std::optional<std::string> TimeLeftBeforeEventEndInString() const override;
  bool IsTimeLeftGreaterThanOrEqualToOneDay() const override;

  /// The standard text of a span: "hh:mm:ss", "-hh:mm:ss" when negative, with "d." before the
  /// hours once a negative span holds a whole day.
  static std::string TimeSpanText(std::chrono::seconds span);

 private:
  vantrel::live_events::LiveEventsFeature* m_feature = nullptr;
  bool m_forcePlay = false;
  static inline bool s_freeGamePopupOpen = false;
  // Between tests the registry starts a new run.
  static void ResetRun() { s_freeGamePopupOpen = false; }
  static inline engine::StaticReset s_reset{&ResetRun};
};

}  // namespace yolkrise
