/*
 * Gives the game typed reads and changes of the current save record. Reads go through ReadOr,
 * which answers a fallback while no record is loaded. Setters go through Change, which alters the
 * record in memory and either raises the property event at once or leaves the key waiting in
 * s_changedPropertyKeys. Setters ask for no write themselves: SaveChanges or SaveWithChanges must
 * follow, which raises the waiting keys first and then has the record written under both keys. The
 * purchase methods edit the record directly and save in the same call.
 */
#include "core/persistence/save_file_accessor.hpp"

#include <algorithm>
#include <utility>

#include "core/persistence/persistence_service.hpp"
#include "core/utility/collection_extensions.hpp"

namespace yolkrise {

namespace {

// Reads a member of the loaded record; `fallback` while none is loaded.
template <class T, class Read>
T ReadOr(T fallback, Read read) {
  // Looked up on each call and not kept, so a reader follows the manager: the fallback before the
  // load or while no manager is registered, the live record otherwise.
  SaveFile* record = PersistenceService::GetCurrentSaveFile();
  return record ? read(*record) : fallback;
}

}  // namespace

SaveFile* SaveFileAccessor::CurrentSaveFile() { return PersistenceService::GetCurrentSaveFile(); }

std::string SaveFileAccessor::PlayerName() {
  return ReadOr(std::string(), [](SaveFile& r) { return r.PlayerData.PlayerName(); });
}
const DailyLoginTracker* SaveFileAccessor::LoginTracker() {
  // T is named because nullptr alone would deduce std::nullptr_t, which cannot hold the pointer
  // the lambda returns. The tracker is handed out const, so a change goes through SetLoginTracker,
  // which also raises the event.
  return ReadOr<const DailyLoginTracker*>(nullptr, [](SaveFile& r) { return &r.LoginTracker; });
}
const DailyLoginTracker* SaveFileAccessor::ConsecutiveDailyLoginTracker() {
  return ReadOr<const DailyLoginTracker*>(nullptr, [](SaveFile& r) { return &r.ConsecutiveDailyLoginTracker; });
}
std::int32_t SaveFileAccessor::RateAttemptCount() { return ReadOr(0, [](SaveFile& r) { return r.RateAttemptCount; }); }
std::int32_t SaveFileAccessor::CoinCount() { return ReadOr(0, [](SaveFile& r) { return r.CoinCount; }); }
std::int32_t SaveFileAccessor::TotalLayedEggCount() { return ReadOr(0, [](SaveFile& r) { return r.TotalLayedEggCount; }); }
bool SaveFileAccessor::DidFinishMinigameInCurrentWorld() {
  return ReadOr(false, [](SaveFile& r) { return r.DidFinishMiniGameInCurrentWorld; });
}
// The pointer leads into the live record, so it is valid only while that record exists. Editing
// through it marks no key and asks for no write: call MarkPropertyChanged if handlers must hear of
// the edit, then SaveChanges. The same goes for the other non-const pointers below.
BoughtInAppProducts* SaveFileAccessor::BoughtIAP() {
  return ReadOr<BoughtInAppProducts*>(nullptr, [](SaveFile& r) { return &r.BoughtIAP; });
}
LevelProgressionData* SaveFileAccessor::LevelProgressionData() {
  // Inside this member the bare name LevelProgressionData finds the method and not the type, hence
  // the ::yolkrise:: in front. The accessors below that share their type's name need it for the
  // same reason.
  return ReadOr<::yolkrise::LevelProgressionData*>(nullptr, [](SaveFile& r) { return &r.LevelProgressionData; });
}
SettingsData* SaveFileAccessor::SettingsData() {
  return ReadOr<::yolkrise::SettingsData*>(nullptr, [](SaveFile& r) { return &r.SettingsData; });
}
SkinProgressionData* SaveFileAccessor::SkinProgressionData() {
  return ReadOr<::yolkrise::SkinProgressionData*>(nullptr, [](SaveFile& r) { return &r.SkinProgressionData; });
}
InteriorData* SaveFileAccessor::InteriorData() {
  return ReadOr<::yolkrise::InteriorData*>(nullptr, [](SaveFile& r) { return &r.InteriorData; });
}
ScoreData* SaveFileAccessor::ClassicScoreData() {
  return ReadOr<ScoreData*>(nullptr, [](SaveFile& r) { return &r.ClassicScoreData; });
}
ScoreData* SaveFileAccessor::DailyChallengeScoreData() {
  return ReadOr<ScoreData*>(nullptr, [](SaveFile& r) { return &r.DailyChallengeScoreData; });
}
ScoreData* SaveFileAccessor::LiveEventScoreData() {
  return ReadOr<ScoreData*>(nullptr, [](SaveFile& r) { return &r.LiveEventScoreData; });
}
BuddyRescueDailyChallengeProgressionData* SaveFileAccessor::BuddyRescueProgressionData() {
  return ReadOr<BuddyRescueDailyChallengeProgressionData*>(nullptr, [](SaveFile& r) { return &r.BuddyRescueProgressionData; });
}
HouseProgressionTracker* SaveFileAccessor::HouseProgressionTracker() {
  return ReadOr<::yolkrise::HouseProgressionTracker*>(nullptr, [](SaveFile& r) { return &r.HouseProgressionTracker; });
}
PassiveNarrativeProgressTracker* SaveFileAccessor::PassiveNarrativeProgressTracker() {
  return ReadOr<::yolkrise::PassiveNarrativeProgressTracker*>(nullptr,
                                                              [](SaveFile& r) { return &r.PassiveNarrativeProgressTracker; });
}
std::vector<SkinProgressionStatusData>* SaveFileAccessor::SkinProgressionStatus() {
  return ReadOr<std::vector<SkinProgressionStatusData>*>(nullptr,
                                                         [](SaveFile& r) { return &r.SkinProgressionData.ProgressionStatus; });
}
std::int32_t SaveFileAccessor::TotalLifetimeScore() {
  return ReadOr(0, [](SaveFile& r) { return r.ClassicScoreData._TotalLifetimeScore; });
}
std::string SaveFileAccessor::CurrentPlayerSkinKey() {
  return ReadOr(std::string(), [](SaveFile& r) { return r.SkinProgressionData.CurrentPlayerSkin; });
}
std::string SaveFileAccessor::CurrentHouseSkinKey() {
  return ReadOr(std::string(), [](SaveFile& r) { return r.SkinProgressionData.CurrentHouseSkin; });
}
std::string SaveFileAccessor::LastPreEventTrigger() {
  return ReadOr(std::string(), [](SaveFile& r) { return r.PlayerData.LastPreEventTrigger; });
}
std::int32_t SaveFileAccessor::LiveEventReminderPopupAppearance() {
  return ReadOr(0, [](SaveFile& r) { return r.PlayerData.LiveEventReminderPopupAppearance; });
}
std::string SaveFileAccessor::LastEventPlayedID() {
  return ReadOr(std::string(), [](SaveFile& r) { return r.PlayerData.LastEventPlayedID; });
}
std::string SaveFileAccessor::LastEventFreeGameTriggerID() {
  return ReadOr(std::string(), [](SaveFile& r) { return r.PlayerData.LastEventFreeGameTrigger; });
}
std::int32_t SaveFileAccessor::CurrentLevelCheckpointIndex() {
  return ReadOr(0, [](SaveFile& r) { return r.LevelProgressionData.CurrentLevelCheckpointIndex; });
}
std::string SaveFileAccessor::CurrentDailyChallengeSkinID() {
  return ReadOr(std::string(), [](SaveFile& r) { return r.BuddyRescueProgressionData.CurrentDailyChallengeSkin; });
}
std::int32_t SaveFileAccessor::NumberOfKeysCollected() {
  return ReadOr(0, [](SaveFile& r) { return r.BuddyRescueProgressionData.TotalKeysCollected; });
}
std::int32_t SaveFileAccessor::NumberOfKeysRequired() {
  return ReadOr(0, [](SaveFile& r) { return r.BuddyRescueProgressionData.CurrentKeyRequirement; });
}
std::int32_t SaveFileAccessor::GetUnlockedPlayerSkinCount() {
  // With no record the answer is 0, the same as for a record without unlocked skins, so a caller
  // that must tell them apart checks CurrentSaveFile first.
  return ReadOr(0, [](SaveFile& r) { return static_cast<std::int32_t>(r.SkinProgressionData.UnlockedPlayerSkins.size()); });
}
bool SaveFileAccessor::IsProductPurchased(std::string_view productId) {
  return ReadOr(false, [&](SaveFile& r) {
    // Ids must match exactly, case included. False comes back for an empty product list and also
    // while no record is loaded, so before the load it does not mean that the product was never
    // bought.
    return std::any_of(r.BoughtIAP.Products.begin(), r.BoughtIAP.Products.end(),
                       [&](const BoughtInAppProduct& p) { return p.ProductID == productId; });
  });
}
bool SaveFileAccessor::DidPurchaseRemoveAds() {
  return ReadOr(false, [](SaveFile& r) { return r.BoughtIAP.DidPurchasedRemoveAds(); });
}
const std::vector<std::string>* SaveFileAccessor::RedeemedCreditDigests() {
  SaveFile* record = CurrentSaveFile();
  // Null means that no record is loaded; an empty list means that the record holds no digests.
  return record ? &record->RedeemedCreditDigests : nullptr;
}

// The one path of the setters into the record. Without a record the change does not run and no key
// is marked, so the value is dropped rather than kept for later.
void SaveFileAccessor::Change(std::string_view key, bool raiseAtOnce, const std::function<void(SaveFile&)>& change) {
  SaveFile* record = CurrentSaveFile();
  if (!record) return;
  // The change comes before the event, so a handler that reads the record back sees the new value.
  change(*record);
  if (raiseAtOnce) {
    record->HandlePropertyChanged(key);
  } else {
    MarkPropertyChanged(key);
  }
}

void SaveFileAccessor::SetLoginTracker(const DailyLoginTracker& value) {
  // With true, handlers run before the setter returns and the key does not join the waiting list,
  // so a later SaveChanges does not raise it again on this account. The write still needs that
  // call.
  Change("LoginTracker", true, [&](SaveFile& r) { r.LoginTracker = value; });
}
void SaveFileAccessor::SetConsecutiveDailyLoginTracker(const DailyLoginTracker& value) {
  Change("ConsecutiveDailyLoginTracker", true, [&](SaveFile& r) { r.ConsecutiveDailyLoginTracker = value; });
}
void SaveFileAccessor::SetRateAttemptCount(std::int32_t value) {
  Change("RateAttemptCount", true, [&](SaveFile& r) { r.RateAttemptCount = value; });
}
void SaveFileAccessor::SetHouseProgressionTracker(const ::yolkrise::HouseProgressionTracker& value) {
  Change("HouseProgressionTracker", false, [&](SaveFile& r) { r.HouseProgressionTracker = value; });
}
void SaveFileAccessor::SetClassicScoreData(const ScoreData& value) {
  Change("ClassicEventScoreData", false, [&](SaveFile& r) { r.ClassicScoreData = value; });
}
void SaveFileAccessor::SetDailyChallengeScoreData(const ScoreData& value) {
  Change("DailyChallengeScoreData", false, [&](SaveFile& r) { r.DailyChallengeScoreData = value; });
}
void SaveFileAccessor::SetLiveEventScoreData(const ScoreData& value) {
  Change("LiveEventScoreData", false, [&](SaveFile& r) { r.LiveEventScoreData = value; });
}
void SaveFileAccessor::SetInteriorData(const ::yolkrise::InteriorData& value) {
  Change("InteriorData", false, [&](SaveFile& r) { r.InteriorData = value; });
}
void SaveFileAccessor::SetCurrentPlayerSkinKey(std::string_view value) {
  Change("CurrentPlayerSkin", false, [&](SaveFile& r) { r.SkinProgressionData.CurrentPlayerSkin = std::string(value); });
}
void SaveFileAccessor::SetCoinCount(std::int32_t value) {
  // Keys are names of their own and need not match the field: this one is "Coins" for CoinCount. A
  // handler has to compare with the string used here, so renaming one silently cuts off its
  // listeners.
  Change("Coins", false, [&](SaveFile& r) { r.CoinCount = value; });
}
void SaveFileAccessor::SetPlayerName(std::string_view value) {
  Change("PlayerName", false, [&](SaveFile& r) { r.PlayerData.SetPlayerName(std::string(value)); });
}
void SaveFileAccessor::AddRedeemedCreditDigests(const std::vector<std::string>& digests) {
  Change("RedeemedCreditDigests", false, [&](SaveFile& r) {
    // Appends without looking for duplicates, so a digest passed twice is stored twice. The
    // argument must not be the record's own list, because a vector cannot insert a range of
    // itself.
    r.RedeemedCreditDigests.insert(r.RedeemedCreditDigests.end(), digests.begin(), digests.end());
  });
}
void SaveFileAccessor::SetTotalLayedEggCount(std::int32_t value) {
  Change("TotalLayedEggs", false, [&](SaveFile& r) { r.TotalLayedEggCount = value; });
}
void SaveFileAccessor::SetDidFinishMinigameInCurrentWorld(bool value) {
  Change("DidFinishMinigameInCurrentWorld", false, [&](SaveFile& r) { r.DidFinishMiniGameInCurrentWorld = value; });
}
void SaveFileAccessor::SetLastPreEventTrigger(std::string_view value) {
  Change("LastPreEventTrigger", false, [&](SaveFile& r) { r.PlayerData.LastPreEventTrigger = std::string(value); });
}
void SaveFileAccessor::SetLiveEventReminderPopupAppearance(std::int32_t value) {
  Change("LiveEventReminderPopupAppearance", false,
         [&](SaveFile& r) { r.PlayerData.LiveEventReminderPopupAppearance = value; });
}
void SaveFileAccessor::SetLastEventPlayedID(std::string_view value) {
  Change("LastLiveEventPlayed", false, [&](SaveFile& r) { r.PlayerData.LastEventPlayedID = std::string(value); });
}
void SaveFileAccessor::SetLastEventFreeGameTriggerID(std::string_view value) {
  Change("LastFreeLiveEventTrigger", false,
         [&](SaveFile& r) { r.PlayerData.LastEventFreeGameTrigger = std::string(value); });
}
void SaveFileAccessor::SetCurrentLevelCheckpointIndex(std::int32_t value) {
  Change("CurrentLevelCheckpointIndex", false,
         [&](SaveFile& r) { r.LevelProgressionData.CurrentLevelCheckpointIndex = value; });
}
void SaveFileAccessor::SetSkinProgress(std::string_view skinId, std::int32_t progress, bool unlocked) {
  Change("SkinProgress", false, [&](SaveFile& r) { r.SkinProgressionData.SetSkinProgress(skinId, progress, unlocked); });
}

// The key is copied into a string, so the caller's text may be temporary. Marking works without a
// record too; the key then waits until a save finds one.
void SaveFileAccessor::MarkPropertyChanged(std::string_view key) {
  vantrel::runtime::CollectionExtensions::AddOnce(s_changedPropertyKeys, std::string(key));
}

void SaveFileAccessor::SaveChanges() { SaveWithChanges(); }

// Runs the action and the announcements inside SaveWithModifications, which asks for the writes
// only once this lambda has returned. What handlers change in the record is therefore saved with
// it. Without a record nothing runs and the marked keys stay waiting.
void SaveFileAccessor::SaveWithChanges(const std::function<void(SaveFile&)>& action) {
  PersistenceService::SaveWithModifications([&](SaveFile& record) {
    // The action goes first, so keys it marks are raised in this save and not in the next one.
    if (action) action(record);
    // A subscriber may change the record again and mark keys, one already raised included;
    // those are raised in another round, so that every change is announced before the
    // writes are asked for. Subscribers that keep marking stop after a few rounds and what
    // is left waits for the next save.
    constexpr int kRounds = 8;
    // A handler that marks its own key each time is called 8 times, in rounds 0 to 7, and its last
    // mark stays in the list for the next save.
    for (int round = 0; round < kRounds && !s_changedPropertyKeys.empty(); ++round) {
      // The list is emptied before the handlers run, because they may mark keys, and growing the
      // vector being looped over would invalidate the loop's iterators.
      std::vector<std::string> keys = std::exchange(s_changedPropertyKeys, {});
      try {
        for (const auto& key : keys) record.HandlePropertyChanged(key);
      } catch (...) {
        // The batch is kept, with whatever was marked meanwhile after it.
        for (const auto& key : s_changedPropertyKeys) vantrel::runtime::CollectionExtensions::AddOnce(keys, key);
        // If the batch was A, B and C was marked before B's handler threw, the list becomes A, B,
        // C. A is raised again next time although its handlers already ran, so handlers must bear
        // a repeat.
        s_changedPropertyKeys = std::move(keys);
        // Passing the exception on skips the write request in SaveWithModifications. The changes
        // stay in the record, and a later save carries them.
        throw;
      }
    }
  });
}

void SaveFileAccessor::PurchaseProduct(const vantrel::billing::InAppProductDefinition& definition) {
  SaveFile* record = CurrentSaveFile();
  // A product already in the record is left as it is, so a repeated purchase adds no second entry,
  // does not alter the stored RemoveAds flag and asks for no write.
  if (!record || IsProductPurchased(definition.ProductId)) return;
  record->BoughtIAP.Products.push_back(BoughtInAppProduct{definition.ProductId, definition.RemoveAds});
  // No key is marked for the purchase itself, so handlers hear only of keys that were already
  // waiting.
  SaveChanges();
}

void SaveFileAccessor::PurchaseProduct(std::string_view productId) {
  // An id alone says nothing about adverts, so the entry is stored with RemoveAds false. Use the
  // definition overload for a product that removes them.
  PurchaseProduct(vantrel::billing::InAppProductDefinition{std::string(productId), false});
}

void SaveFileAccessor::ClearPurchasedProducts() {
  SaveFile* record = CurrentSaveFile();
  if (!record) return;
  record->BoughtIAP.Products.clear();
  // Saves even when the list was already empty, and raises any waiting keys on the way.
  SaveChanges();
}

void SaveFileAccessor::AddPropertyChangedHandler(const PropertyChangedEvent::Handler& handler) {
  // The handler is attached to the record loaded now. Before the load the call does nothing and is
  // not remembered, so subscribe after the record exists.
  if (SaveFile* record = CurrentSaveFile()) record->PropertyChanged().Add(handler);
}

void SaveFileAccessor::RemovePropertyChangedHandler(const PropertyChangedEvent::Handler& handler) {
  if (SaveFile* record = CurrentSaveFile()) record->PropertyChanged().Remove(handler);
}

}  // namespace yolkrise
