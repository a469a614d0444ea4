#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/in_app_product_definition.hpp"
#include "core/save/save_file.hpp"

namespace yolkrise {

/// The typed view of the current save record. Setters change the record in memory only;
/// `SaveChanges` (or an edit inside `PersistenceService::SaveWithModifications`) writes it.
/// Most setters batch their change key, raised at the next `SaveWithChanges`; a few raise it
/// at once. Readers answer the empty value while no record is loaded. Main thread.
class SaveFileAccessor final {
 public:
  SaveFileAccessor() = delete;

  static SaveFile* CurrentSaveFile();

  // ---- readers
  static std::string PlayerName();
  static const DailyLoginTracker* LoginTracker();
  static const DailyLoginTracker* ConsecutiveDailyLoginTracker();
  static std::int32_t RateAttemptCount();
  static std::int32_t CoinCount();
  static std::int32_t TotalLayedEggCount();
  static bool DidFinishMinigameInCurrentWorld();
  static BoughtInAppProducts* BoughtIAP();
  static ::yolkrise::LevelProgressionData* LevelProgressionData();
  static ::yolkrise::SettingsData* SettingsData();
  static ::yolkrise::SkinProgressionData* SkinProgressionData();
  static ::yolkrise::InteriorData* InteriorData();
  static ScoreData* ClassicScoreData();
  static ScoreData* DailyChallengeScoreData();
  static ScoreData* LiveEventScoreData();
  static BuddyRescueDailyChallengeProgressionData* BuddyRescueProgressionData();
  static ::yolkrise::HouseProgressionTracker* HouseProgressionTracker();
  static ::yolkrise::PassiveNarrativeProgressTracker* PassiveNarrativeProgressTracker();
  static std::vector<SkinProgressionStatusData>* SkinProgressionStatus();
  static std::int32_t TotalLifetimeScore();
  static std::string CurrentPlayerSkinKey();
  static std::string CurrentHouseSkinKey();
  static std::string LastPreEventTrigger();
  static std::int32_t LiveEventReminderPopupAppearance();
  static std::string LastEventPlayedID();
  static std::string LastEventFreeGameTriggerID();
  static std::int32_t CurrentLevelCheckpointIndex();
  static std::string CurrentDailyChallengeSkinID();
  static std::int32_t NumberOfKeysCollected();
  static std::int32_t NumberOfKeysRequired();
  static std::int32_t GetUnlockedPlayerSkinCount();
  static bool IsProductPurchased(std::string_view productId);
  static bool DidPurchaseRemoveAds();
  static const std::vector<std::string>* RedeemedCreditDigests();

  // ---- writers; the comment names the change key and when it is raised
  static void SetLoginTracker(const DailyLoginTracker& value);                   // "LoginTracker", at once
  static void SetConsecutiveDailyLoginTracker(const DailyLoginTracker& value);   // at once
  static void SetRateAttemptCount(std::int32_t value);                           // "RateAttemptCount", at once
  static void SetHouseProgressionTracker(const ::yolkrise::HouseProgressionTracker& value);  // batched
  static void SetClassicScoreData(const ScoreData& value);                       // "ClassicEventScoreData"
  static void SetDailyChallengeScoreData(const ScoreData& value);
  static void SetLiveEventScoreData(const ScoreData& value);
  static void SetInteriorData(const ::yolkrise::InteriorData& value);
  static void SetCurrentPlayerSkinKey(std::string_view value);                   // "CurrentPlayerSkin"
  static void SetCoinCount(std::int32_t value);                                  // "Coins"
  static void SetPlayerName(std::string_view value);                             // "PlayerName"
  static void SetTotalLayedEggCount(std::int32_t value);                         // "TotalLayedEggs"
  static void SetDidFinishMinigameInCurrentWorld(bool value);
  static void SetLastPreEventTrigger(std::string_view value);
  static void SetLiveEventReminderPopupAppearance(std::int32_t value);
  static void SetLastEventPlayedID(std::string_view value);                      // "LastLiveEventPlayed"
  static void SetLastEventFreeGameTriggerID(std::string_view value);             // "LastFreeLiveEventTrigger"
  static void SetCurrentLevelCheckpointIndex(std::int32_t value);
  static void AddRedeemedCreditDigests(const std::vector<std::string>& digests);  // "RedeemedCreditDigests"
  static void SetSkinProgress(std::string_view skinId, std::int32_t progress, bool unlocked);  // "SkinProgress"

  // ---- saving
  /// Adds the key to the batch unless it is there already.
  static void MarkPropertyChanged(std::string_view key);
  static const std::vector<std::string>& ChangedPropertyKeys() { return s_changedPropertyKeys; }
  static void SaveChanges();
  /// Saves the record through `SaveWithModifications`: runs the action, then raises
  /// `PropertyChanged` once per batched key in the order first marked and clears the batch.
  /// Keys that subscribers mark meanwhile are raised after them in the same save.
  /// A subscriber that throws stops it there: the batch stays and nothing is written.
  static void SaveWithChanges(const std::function<void(SaveFile&)>& action = nullptr);
  static void PurchaseProduct(const vantrel::billing::InAppProductDefinition& definition);
  static void PurchaseProduct(std::string_view productId);
  static void ClearPurchasedProducts();
  /// Subscribes to the current record's `PropertyChanged`; nothing while none is loaded.
  static void AddPropertyChangedHandler(const PropertyChangedEvent::Handler& handler);
  static void RemovePropertyChangedHandler(const PropertyChangedEvent::Handler& handler);

 private:
  /// Applies a change to the loaded record (none: nothing) and batches or raises its key.
  static void Change(std::string_view key, bool raiseAtOnce, const std::function<void(SaveFile&)>& change);

  static inline std::vector<std::string> s_changedPropertyKeys;
};

}  // namespace yolkrise
