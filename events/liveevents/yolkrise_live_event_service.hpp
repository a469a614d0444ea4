#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/facades/live_event_service.hpp"

namespace vantrel::live_events {
class LiveEventsFeature;
}

namespace yolkrise {

class YolkriseLiveEvent;

/// What the game asks of live events, answered from the live-event feature and its current
/// game event: whether one runs and can be played, the free game and the advert rule, the
/// event's skins, theme and time left. `HandleEventState` is the one place that starts and
/// ends events. Every question answers none or false without a feature or a current event.
class YolkriseLiveEventService : public ILiveEventManager {
 public:
  static constexpr const char* kDidDisplayEventChallengeKey = "DidDisplayEventChallenge";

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
};

}  // namespace yolkrise
