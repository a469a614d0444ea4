#pragma once

#include <string>

#include "core/runtime/static_slot.hpp"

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

 private:
  static inline vantrel::runtime::StaticSlot<IDailyChallengeManager*> s_manager;
};

}  // namespace yolkrise
