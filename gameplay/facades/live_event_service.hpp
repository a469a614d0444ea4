#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/skin_progression_service.hpp"
#include "engine/statics/static_slot.hpp"
#include "gameplay/themes/level_theme.hpp"

namespace yolkrise {

/// What the live events offer the game; each query answers none or false unless overridden.
class ILiveEventManager {
 public:
  virtual ~ILiveEventManager() = default;
  /// The feature exists and its state is active or ready.
  virtual bool IsActive() const { return false; }
  virtual bool NeedsAdsForChallenge() const { return false; }
  virtual bool GetsFreeLiveEventGame() const { return false; }
  /// The identifier of the current event; none without one.
  virtual std::optional<std::int32_t> CurrentEventID() const { return std::nullopt; }
  virtual void SetDidDisplayEventChallengePopup(bool /*displayed*/) {}
  /// The level theme held in the current event's assets; none without one.
  virtual std::shared_ptr<const LevelTheme> GetEventLevelTheme() const { return nullptr; }
  /// The theme ID named by the current event's theme data; empty without one.
  virtual std::string GetEventLevelThemeID() const { return {}; }
  /// The first still-locked skin of the current event; empty without one.
  virtual std::string GetCurrentLockedEventSkin() const { return {}; }
  /// Brings the event's state up to date (a level has begun).
  virtual void RefreshLiveEventState() {}
  /// A week or more of server time has passed since the current event began.
  virtual bool IsEventOneWeekIn() const { return false; }
  /// The daily display allows the event's popup today, and shows it.
  virtual bool CanShowDailyLiveEventPopup() const { return false; }
  virtual void ShowDailyLiveEventPopup() {}
  /// The reminder prompt, when it is due.
  virtual void CheckPromptForReminder() {}
  /// What the analytics read: the current event's logging id and mission number, the next
  /// announced event, and whether the player asked to be reminded of an event.
  virtual std::optional<std::string> CurrentEventLoggingID() const { return std::nullopt; }
  virtual std::int32_t CurrentMissionNumber() const { return 0; }
  virtual std::optional<std::int32_t> UpcomingEventID() const { return std::nullopt; }
  virtual bool HasOptedInRemindMeForEventID(std::int32_t /*eventId*/) const { return false; }
  /// One of the current event's skin rules rewards the skin key; false without an event.
  virtual bool CurrentEventHasSkinID(const std::string& /*skinKey*/) const { return false; }
  /// Every skin rule of the current event is unlocked; false without an event.
  virtual bool CurrentEventHasAllSkinsUnlocked() const { return false; }
  /// The previous event's skin rule IDs in its missions' order; empty without one.
  virtual std::vector<std::string> PreviousEventSkinRuleIDs() const { return {}; }
  /// The rule ID belongs to the skin rules of an old event.
  virtual bool IsSkinRuleIdFromOldEvent(const std::string& /*ruleId*/) const { return false; }
  /// What the title, the game over and the title popups ask of the current event: its
  /// assets have arrived, ...
  virtual bool AssetsReady() const { return false; }
  virtual bool UnlockedAllRewards() const { return false; }
  virtual bool IsAccessible() const { return false; }
  virtual bool DidDisplayEventChallengePopup() const { return false; }
  /// The time left as text while less than a day is left; none otherwise.
  virtual std::optional<std::string> TimeLeftBeforeEventEndInString() const { return std::nullopt; }
  virtual bool IsTimeLeftGreaterThanOrEqualToOneDay() const { return true; }
  /// Starts a ready event, ends a finished one.
  virtual void HandleEventState() {}
  /// The event's skin-unlock rules in the order of its missions' rewards.
  virtual std::vector<SkinRuleState> EventSkinUnlockRules() const { return {}; }
  /// The skin rule IDs of every event that has ended, event after event, each in its
  /// missions' order (a rule two events name comes twice); none without the live events.
  virtual std::optional<std::vector<std::string>> OldEventsSkinRuleIDs() const { return std::nullopt; }
};

/// The live-event facade. While no manager is registered it answers none: not active, no
/// advert needed, no free game, no event, theme or skin; the commands do nothing.
class LiveEventService {
 public:
  /// The live-event popup keeps its forced display here, read when it next shows.
  static constexpr std::string_view kForcePlayEventKey = "isEventForcePlay";

  /// A later registration replaces an earlier one; null forgets it.
  static void Register(ILiveEventManager* manager) { s_manager = manager; }

  static bool IsActive() { return s_manager != nullptr && s_manager->IsActive(); }
  static bool NeedsAdsForChallenge() { return s_manager != nullptr && s_manager->NeedsAdsForChallenge(); }
  static bool GetsFreeLiveEventGame() { return s_manager != nullptr && s_manager->GetsFreeLiveEventGame(); }
  static std::optional<std::int32_t> CurrentEventID() {
    return s_manager ? s_manager->CurrentEventID() : std::nullopt;
  }
  static void SetDidDisplayEventChallengePopup(bool displayed) {
    if (s_manager) s_manager->SetDidDisplayEventChallengePopup(displayed);
  }
  static std::shared_ptr<const LevelTheme> GetEventLevelTheme() {
    return s_manager ? s_manager->GetEventLevelTheme() : nullptr;
  }
  static std::string GetEventLevelThemeID() { return s_manager ? s_manager->GetEventLevelThemeID() : std::string(); }
  static bool AssetsReady() { return s_manager != nullptr && s_manager->AssetsReady(); }
  static bool UnlockedAllRewards() { return s_manager != nullptr && s_manager->UnlockedAllRewards(); }
  static bool IsAccessible() { return s_manager != nullptr && s_manager->IsAccessible(); }
  static bool DidDisplayEventChallengePopup() { return s_manager != nullptr && s_manager->DidDisplayEventChallengePopup(); }
  static std::optional<std::string> TimeLeftBeforeEventEndInString() {
    return s_manager ? s_manager->TimeLeftBeforeEventEndInString() : std::nullopt;
  }
  static bool IsTimeLeftGreaterThanOrEqualToOneDay() { return s_manager == nullptr || s_manager->IsTimeLeftGreaterThanOrEqualToOneDay(); }
  static void HandleEventState() {
    if (s_manager) s_manager->HandleEventState();
  }
  static std::vector<SkinRuleState> EventSkinUnlockRules() {
    return s_manager ? s_manager->EventSkinUnlockRules() : std::vector<SkinRuleState>{};
  }
  static std::string GetCurrentLockedEventSkin() {
    return s_manager ? s_manager->GetCurrentLockedEventSkin() : std::string();
  }
  static void RefreshLiveEventState() {
    if (s_manager) s_manager->RefreshLiveEventState();
  }
  static bool IsEventOneWeekIn() { return s_manager != nullptr && s_manager->IsEventOneWeekIn(); }
  /// The registered manager, for the facades of its parts below; null without one.
  static ILiveEventManager* Manager() { return s_manager; }
  static std::optional<std::string> CurrentEventLoggingID() {
    return s_manager ? s_manager->CurrentEventLoggingID() : std::nullopt;
  }
  static std::int32_t CurrentMissionNumber() { return s_manager ? s_manager->CurrentMissionNumber() : 0; }
  static std::optional<std::int32_t> UpcomingEventID() {
    return s_manager ? s_manager->UpcomingEventID() : std::nullopt;
  }
  static bool HasOptedInRemindMeForEventID(std::int32_t eventId) {
    return s_manager != nullptr && s_manager->HasOptedInRemindMeForEventID(eventId);
  }
  static bool CurrentEventHasSkinID(const std::string& skinKey) {
    return s_manager != nullptr && s_manager->CurrentEventHasSkinID(skinKey);
  }
  static bool CurrentEventHasAllSkinsUnlocked() { return s_manager != nullptr && s_manager->CurrentEventHasAllSkinsUnlocked(); }
  static std::vector<std::string> PreviousEventSkinRuleIDs() {
    return s_manager ? s_manager->PreviousEventSkinRuleIDs() : std::vector<std::string>{};
  }
  static std::optional<std::vector<std::string>> OldEventsSkinRuleIDs() {
    return s_manager ? s_manager->OldEventsSkinRuleIDs() : std::nullopt;
  }
  static bool IsSkinRuleIdFromOldEvent(const std::string& ruleId) {
    return s_manager != nullptr && s_manager->IsSkinRuleIdFromOldEvent(ruleId);
  }

 private:
  static inline engine::StaticSlot<ILiveEventManager*> s_manager;
};

/// The live events' daily display: whether the event's popup may show today.
class LiveEventDailyDisplayService {
 public:
  static bool CanShowToday() {
    const ILiveEventManager* manager = LiveEventService::Manager();
    return manager && manager->CanShowDailyLiveEventPopup();
  }
  static void ShowDailyLiveEventPopup() {
    if (ILiveEventManager* manager = LiveEventService::Manager()) manager->ShowDailyLiveEventPopup();
  }
};

/// The live events' reminder prompt.
class LiveEventReminderUtility {
 public:
  static void CheckPromptForReminder() {
    if (ILiveEventManager* manager = LiveEventService::Manager()) manager->CheckPromptForReminder();
  }
};

}  // namespace yolkrise
