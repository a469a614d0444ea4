#pragma once

#include <cstdint>
#include <string>

#include "core/runtime/event.hpp"

#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// What the daily challenges of the live-events subsystem offer the game.
class IDailyChallengeManager {
 public:
  virtual ~IDailyChallengeManager() = default;
  virtual bool NeedsAdsForChallenge() const = 0;
  /// Counts one play for the daily-challenge skin rules.
  virtual void StartDailyChallenge() = 0;
  virtual void HandleDailyChallengePopupDidDisplay(bool displayed) = 0;
  /// The skin the current daily challenge plays for; empty when there is none.
  virtual std::string GetCurrentSkinKey() const = 0;
  /// Shows the time-out popup for skin previews that have expired, when there are any.
  virtual void ToggleSkinPreviewExpiryUI() {}
  /// What the title asks of the daily challenge.
  virtual bool IsDailyChallengeSkinAvailable() const { return false; }
  virtual bool IsUnlockedAllSecretSkins() const { return false; }
  /// Starts the next day's challenge when its day has passed.
  virtual void AttemptToResetDailyChallenge() {}
  /// The rule ID of the skin being played for; empty without one.
  virtual std::string CurrentSkinRuleID() const { return {}; }
  /// A skin is there to win and the challenge can start now (an advert is ready or none is
  /// needed).
  virtual bool IsEnabled() const { return false; }
  /// The banner's progress: the challenge score, the score the skin needs, and the step of
  /// the current threshold.
  virtual std::int32_t CurrentProgress() const { return 0; }
  virtual std::int32_t RequiredProgress() const { return 0; }
  virtual std::int32_t RequiredProgressInThreshold() const { return 0; }
  virtual bool DidDisplayDailyChallengePopup() const { return false; }
  /// The time left before the day's reset as "hh:mm:ss"; empty without a reset.
  virtual std::string TimeLeftBeforeResetInString() const { return {}; }
  /// Raised once each time the day's reset passes; views refresh on it.
  virtual vantrel::runtime::Event<>* TimerExpiredEvent() { return nullptr; }
};

/// The daily-challenge facade. While no manager is registered it answers none: no advert
/// needed, no skin, and the commands do nothing.
class DailyChallengeUtility {
 public:
  /// A later registration replaces an earlier one; null forgets it.
  static void Register(IDailyChallengeManager* manager) { s_manager = manager; }

  static bool NeedsAdsForChallenge() { return s_manager != nullptr && s_manager->NeedsAdsForChallenge(); }
  static void StartDailyChallenge() {
    if (s_manager) s_manager->StartDailyChallenge();
  }
  static void HandleDailyChallengePopupDidDisplay(bool displayed) {
    if (s_manager) s_manager->HandleDailyChallengePopupDidDisplay(displayed);
  }
  static std::string GetCurrentSkinKey() { return s_manager ? s_manager->GetCurrentSkinKey() : std::string(); }
  static void ToggleSkinPreviewExpiryUI() {
    if (s_manager) s_manager->ToggleSkinPreviewExpiryUI();
  }
  static bool IsDailyChallengeSkinAvailable() { return s_manager != nullptr && s_manager->IsDailyChallengeSkinAvailable(); }
  static bool IsUnlockedAllSecretSkins() { return s_manager != nullptr && s_manager->IsUnlockedAllSecretSkins(); }
  static void AttemptToResetDailyChallenge() {
    if (s_manager) s_manager->AttemptToResetDailyChallenge();
  }
  static std::string CurrentSkinRuleID() { return s_manager ? s_manager->CurrentSkinRuleID() : std::string(); }
  static bool IsEnabled() { return s_manager != nullptr && s_manager->IsEnabled(); }
  static std::int32_t CurrentProgress() { return s_manager ? s_manager->CurrentProgress() : 0; }
  static std::int32_t RequiredProgress() { return s_manager ? s_manager->RequiredProgress() : 0; }
  static std::int32_t RequiredProgressInThreshold() { return s_manager ? s_manager->RequiredProgressInThreshold() : 0; }
  /// May be negative when the step is larger than the requirement.
  static std::int32_t CurrentProgressMinInThreshold() { return RequiredProgress() - RequiredProgressInThreshold(); }
  static bool DidDisplayDailyChallengePopup() { return s_manager != nullptr && s_manager->DidDisplayDailyChallengePopup(); }
  static std::string TimeLeftBeforeResetInString() {
    return s_manager ? s_manager->TimeLeftBeforeResetInString() : std::string();
  }
  /// Null without a manager.
  static vantrel::runtime::Event<>* TimerExpiredEvent() { return s_manager ? s_manager->TimerExpiredEvent() : nullptr; }
  static bool IsRegistered(const IDailyChallengeManager* manager) { return s_manager == manager; }

 private:
  static inline engine::StaticSlot<IDailyChallengeManager*> s_manager;
};

}  // namespace yolkrise
