/*
 * Exercises PersistenceService and SaveFileAccessor, checking both the record in memory and the
 * files that result. Saves are requests, so the tests call Step() before reading a written file
 * back, and most call StartAndSettle() first to get a current record. Setters change the record at
 * once and mark a key; SaveChanges() raises the batched keys to subscribers and then queues the
 * write, though some setters raise theirs without waiting. Keys stay batched while there is no
 * current record, so a test has to drain them, and subscribers that loop or throw must be detached
 * before teardown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "core/persistence/save_file_accessor.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "engine/codec/md5.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using yolkrise::PersistenceService;
using yolkrise::SaveFile;
using yolkrise::SaveFileAccessor;
using yolkrise::testing::PersistenceFixture;

// The defaults differ from the values the tests store or pass as a fallback, so a result of -1
// would mean a freshly built record came back instead of either.
struct CooldownRecord {
  long long LastUpdate = 0;
  int Remaining = -1;
};
// Names each stored member for the serializer. It sits in the record's own namespace so that
// argument-dependent lookup can find it from the engine's templates.
template <class V>
void Fields(V& v, CooldownRecord& r) {
  v("LastUpdate", r.LastUpdate);
  v("Remaining", r.Remaining);
}

class SaveFacadeTest : public PersistenceFixture {
 protected:
  // Runs before the base fixture and the members are destroyed, so the manager's record and the
  // raised list are still usable by handlers during this save. Without a current record,
  // SaveChanges() would keep the keys anyway, hence the check.
  ~SaveFacadeTest() override {
    if (SaveFileAccessor::CurrentSaveFile()) SaveFileAccessor::SaveChanges();  // leave no batched keys behind
  }
  // Records every change key raised on the current record.
  std::vector<std::string> raised;
  // The handler is attached to the current record and captures this fixture, so call it after
  // StartAndSettle().
  void Listen() {
    SaveFileAccessor::AddPropertyChangedHandler([this](SaveFile&, std::string_view key) { raised.emplace_back(key); });
  }
};

TEST_F(SaveFacadeTest, ThePersistentDataPathIsWorkedOutOnce) {
  const std::string& first = PersistenceService::PersistentDataPath();
  // Compares addresses, not text: both calls must return the very same string object.
  EXPECT_EQ(&first, &PersistenceService::PersistentDataPath());
  EXPECT_EQ(fs::path(first).filename(), "PersistentData");
  EXPECT_EQ(fs::path(first).parent_path(), sandbox.DataPath());
}

TEST_F(SaveFacadeTest, PerFeatureRecordsRoundTripAndFallBackToTheirDefault) {
  StartAndSettle();
  CooldownRecord fallback;
  // 99 is neither the type's default of -1 nor the 30 saved below, so reading it back proves that
  // the fallback passed in was returned.
  fallback.Remaining = 99;
  EXPECT_EQ(PersistenceService::Load("COOLDOWN", fallback).Remaining, 99);  // no file
  EXPECT_EQ(PersistenceService::LoadAsEncryptedString("COOLDOWN", "default"), "default");
  EXPECT_FALSE(PersistenceService::ObjectExists("COOLDOWN"));

  CooldownRecord record{1700000000, 30};
  PersistenceService::Save("COOLDOWN", record);
  record.Remaining = 0;  // the copy taken at the request is written
  Step();
  EXPECT_TRUE(PersistenceService::ObjectExists("COOLDOWN"));
  const auto back = PersistenceService::Load("COOLDOWN", fallback);
  EXPECT_EQ(back.LastUpdate, 1700000000);
  EXPECT_EQ(back.Remaining, 30);
  // Only the save file's own name moves the digest.
  EXPECT_EQ(sandbox.Settings().GetString("SaveFileHashKey"), engine::Md5Hex(Read(MainFile())));

  // A file that exists but cannot be decoded gives the fallback just as a missing file does, with
  // the difference that an error is logged.
  Write(Folder() / "COOLDOWN", "garbage!");
  engine::LogCapture log;
  EXPECT_EQ(PersistenceService::Load("COOLDOWN", fallback).Remaining, 99);
  EXPECT_TRUE(log.Contains("ERROR!: "));
  EXPECT_FALSE(PersistenceService::DecryptString<CooldownRecord>(""));

  // A record held by a handle is written as it is when the write runs, and kept alive for it.
  auto held = std::make_shared<CooldownRecord>(CooldownRecord{5, 1});
  PersistenceService::Save("COOLDOWN", std::shared_ptr<const CooldownRecord>(held));
  // Changed after the request yet still stored: the handle overload reads the record at write
  // time, giving 2, whereas the by-value save above kept 30 although its source was set to 0. The
  // reset below drops the test's own reference, leaving the pending write to keep the record
  // alive.
  held->Remaining = 2;
  held.reset();
  Step();
  EXPECT_EQ(PersistenceService::Load("COOLDOWN", fallback).Remaining, 2);
}

TEST_F(SaveFacadeTest, WithoutAManagerSavesDoNothingAndTheRecordIsNull) {
  EXPECT_EQ(PersistenceService::GetCurrentSaveFile(), nullptr);
  bool ran = false;
  // With no record to hand over, the callback is skipped altogether, not called with a blank one.
  PersistenceService::SaveWithModifications([&](SaveFile&) { ran = true; });
  EXPECT_FALSE(ran);
  PersistenceService::Save("X", CooldownRecord{});
  SaveFileAccessor::MarkPropertyChanged("Coins");
  SaveFileAccessor::SaveChanges();
  EXPECT_EQ(SaveFileAccessor::ChangedPropertyKeys(), std::vector<std::string>{"Coins"});  // kept for later
  EXPECT_EQ(SaveFileAccessor::CoinCount(), 0);
  EXPECT_EQ(SaveFileAccessor::HouseProgressionTracker(), nullptr);
  EXPECT_FALSE(SaveFileAccessor::DidPurchaseRemoveAds());
  StartAndSettle();
  // With a record present, the key marked before the start is drained at last. The save of X
  // requested back then is not replayed, so no file of that name appears.
  SaveFileAccessor::SaveChanges();
  EXPECT_TRUE(SaveFileAccessor::ChangedPropertyKeys().empty());
  EXPECT_FALSE(fs::exists(Folder() / "X"));
}

TEST_F(SaveFacadeTest, ClearSaveDataEmptiesTheFolderAndTheSettingsStore) {
  StartAndSettle();
  PersistenceService::Save("COOLDOWN", CooldownRecord{});
  Step();
  sandbox.Settings().SetInt("anything", 1);
  PersistenceService::ClearSaveData();
  EXPECT_TRUE(fs::is_directory(Folder()));
  EXPECT_TRUE(fs::is_empty(Folder()));
  EXPECT_FALSE(sandbox.Settings().HasKey("anything"));
  EXPECT_FALSE(sandbox.Settings().HasKey("SaveFileHashKey"));
  // A second store opened on the same file shows that the clearing reached the disk and not just
  // the store in memory.
  EXPECT_FALSE(engine::SettingsStore(sandbox.Settings().File()).HasKey("anything"));
}

TEST_F(SaveFacadeTest, BatchedKeysAreRaisedOnceAtTheNextSaveInTheOrderFirstMarked) {
  StartAndSettle();
  Listen();
  SaveFileAccessor::SetCoinCount(5);
  SaveFileAccessor::SetSkinProgress("skin.a", 1, false);
  SaveFileAccessor::SetCoinCount(6);
  SaveFileAccessor::SetSkinProgress("skin.b", 2, true);
  SaveFileAccessor::SetCoinCount(7);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(SaveFileAccessor::CoinCount(), 7);  // in memory at once
  // Settling may already have written a new record to the main file, so the check fails only if
  // the file exists with other contents.
  EXPECT_FALSE(fs::exists(MainFile()) && Read(MainFile()) != Encoded(SaveFile{}));  // not written yet
  SaveFileAccessor::SaveChanges();
  // Five setter calls mark Coins, SkinProgress, Coins, SkinProgress, Coins; repeats collapse into
  // the first mark, leaving two raises.
  EXPECT_EQ(raised, (std::vector<std::string>{"Coins", "SkinProgress"}));
  Step();
  const auto stored = PersistenceService::DecryptString<SaveFile>(Read(MainFile()));
  EXPECT_EQ(stored->CoinCount, 7);
  ASSERT_EQ(stored->SkinProgressionData.ProgressionStatus.size(), 2u);
  EXPECT_TRUE(stored->SkinProgressionData.ProgressionStatus[1].IsUnlocked);
  EXPECT_EQ(Read(BackupFile()), Read(MainFile()));
}

TEST_F(SaveFacadeTest, SomeSettersRaiseTheirKeyAtOnceAndNamesMatchTheSubscribers) {
  StartAndSettle();
  Listen();
  SaveFileAccessor::SetRateAttemptCount(2);
  SaveFileAccessor::SetLoginTracker({100, 1});
  // Both keys arrive with no SaveChanges() call, unlike those set after the clear.
  EXPECT_EQ(raised, (std::vector<std::string>{"RateAttemptCount", "LoginTracker"}));
  raised.clear();
  SaveFileAccessor::SetClassicScoreData({10, 20, 30});
  SaveFileAccessor::SetTotalLayedEggCount(9);
  SaveFileAccessor::SetLastEventPlayedID("7");
  SaveFileAccessor::SetLastEventFreeGameTriggerID("8");
  SaveFileAccessor::SetPlayerName("Hen");
  SaveFileAccessor::SaveChanges();
  // Subscribers match on these strings, which can differ from the setter's name:
  // SetTotalLayedEggCount raises TotalLayedEggs, for example. Renaming a key would silently cut
  // its subscribers off.
  EXPECT_EQ(raised, (std::vector<std::string>{"ClassicEventScoreData", "TotalLayedEggs", "LastLiveEventPlayed",
                                              "LastFreeLiveEventTrigger", "PlayerName"}));
  EXPECT_EQ(SaveFileAccessor::TotalLifetimeScore(), 30);
  EXPECT_EQ(SaveFileAccessor::PlayerName(), "Hen");
}

TEST_F(SaveFacadeTest, KeysMarkedBySubscribersDuringASaveAreRaisedInThatSave) {
  StartAndSettle();
  Listen();
  // A subscriber that counts an egg for every coin change, as a chain of reactions would.
  SaveFileAccessor::AddPropertyChangedHandler([](SaveFile&, std::string_view key) {
    if (key == "Coins") SaveFileAccessor::SetTotalLayedEggCount(SaveFileAccessor::TotalLayedEggCount() + 1);
    if (key == "TotalLayedEggs" && SaveFileAccessor::CoinCount() < 3) SaveFileAccessor::SetCoinCount(3);
  });
  // Coins at 1 raises the egg count to 1; that raise sees fewer than 3 coins and sets 3; the
  // second Coins raise makes the egg count 2; the last raise finds 3 coins and the chain ends.
  SaveFileAccessor::SetCoinCount(1);
  SaveFileAccessor::SaveChanges();
  // "Coins" again after its second change, which came after its first raise.
  EXPECT_EQ(raised, (std::vector<std::string>{"Coins", "TotalLayedEggs", "Coins", "TotalLayedEggs"}));
  EXPECT_TRUE(SaveFileAccessor::ChangedPropertyKeys().empty());
  Step();
  const auto stored = PersistenceService::DecryptString<SaveFile>(Read(MainFile()));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->CoinCount, 3);
  EXPECT_EQ(stored->TotalLayedEggCount, 2);
  Record().PropertyChanged() = yolkrise::PropertyChangedEvent{};
}

TEST_F(SaveFacadeTest, ASubscriberThatMarksOnEveryRaiseLeavesItsKeyForTheNextSave) {
  StartAndSettle();
  int raises = 0;
  SaveFileAccessor::AddPropertyChangedHandler([&](SaveFile&, std::string_view) {
    ++raises;
    SaveFileAccessor::MarkPropertyChanged("Coins");
  });
  SaveFileAccessor::SetCoinCount(1);
  SaveFileAccessor::SaveChanges();
  // More than one raise shows that keys marked during the save are handled in it; the upper bound
  // shows that a subscriber which never stops marking cannot keep the save looping forever.
  EXPECT_GT(raises, 1);
  EXPECT_LT(raises, 100);
  EXPECT_EQ(SaveFileAccessor::ChangedPropertyKeys(), std::vector<std::string>{"Coins"});
  EXPECT_EQ(manager->PendingWriteKeys().size(), 2u);  // the save goes ahead
  // The handler holds a reference to the local counter, and Coins is still batched, so the save in
  // the fixture's destructor would call it after the counter is gone.
  Record().PropertyChanged() = yolkrise::PropertyChangedEvent{};
}

TEST_F(SaveFacadeTest, ASubscriberThatThrowsKeepsTheBatchAndWritesNothing) {
  StartAndSettle();
  SaveFileAccessor::AddPropertyChangedHandler([](SaveFile&, std::string_view) { throw std::runtime_error("boom"); });
  SaveFileAccessor::SetCoinCount(3);
  // The exception leaves SaveChanges() before a write is queued, and Coins stays in the batch so
  // that a later save can raise it again.
  EXPECT_THROW(SaveFileAccessor::SaveChanges(), std::runtime_error);
  EXPECT_EQ(SaveFileAccessor::ChangedPropertyKeys(), std::vector<std::string>{"Coins"});
  EXPECT_TRUE(manager->PendingWriteKeys().empty());
  // Detached because the destructor saves the remaining key, and an exception escaping a
  // destructor ends the process.
  Record().PropertyChanged() = yolkrise::PropertyChangedEvent{};
}

TEST_F(SaveFacadeTest, PurchasesAreRecordedOnceAndSaved) {
  StartAndSettle();
  SaveFileAccessor::PurchaseProduct(vantrel::billing::InAppProductDefinition{"noads", true});
  EXPECT_TRUE(SaveFileAccessor::IsProductPurchased("noads"));
  EXPECT_FALSE(SaveFileAccessor::IsProductPurchased("NOADS"));
  EXPECT_TRUE(SaveFileAccessor::DidPurchaseRemoveAds());
  // Flushes the first purchase's writes, so an empty queue after the repeat purchase shows that
  // the repeat requested nothing.
  Step();
  const std::string afterFirst = Read(MainFile());
  SaveFileAccessor::PurchaseProduct("noads");  // already recorded: nothing changes, nothing is saved
  EXPECT_TRUE(manager->PendingWriteKeys().empty());
  EXPECT_EQ(Record().BoughtIAP.Products.size(), 1u);
  SaveFileAccessor::ClearPurchasedProducts();
  EXPECT_FALSE(SaveFileAccessor::DidPurchaseRemoveAds());
  Step();
  EXPECT_NE(Read(MainFile()), afterFirst);
}

// The manager hears of scene loads from the engine's scene manager on its own.
TEST_F(SaveFacadeTest, TheEnginesSceneLoadEnablesSaving) {
  yolkrise::testing::TempDir assets;
  fs::create_directories(assets.Path() / "scenes");
  // Each stream is a temporary that closes at the end of its statement, so the scene files are
  // complete before they are loaded.
  std::ofstream(assets.Path() / "scenes" / "GameScene.json") << R"({"objects": []})";
  std::ofstream(assets.Path() / "scenes" / "LoadingScene.json") << R"({"objects": []})";
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::ComponentRegistry registry;
  {
    sandbox.Restart();
    engine::World sceneWorld;
    auto& scenes = sceneWorld.AddSystem<engine::SceneManager>(sceneWorld, registry);
    auto& gameManager = sceneWorld.CreateGameObject("GameManager");
    // The manager has to survive both scene loads to hear about the second one.
    sceneWorld.DontDestroyOnLoad(gameManager);
    auto& persistence = gameManager.AddComponent<yolkrise::PersistenceManagerComponent>();
    persistence.StartRoutine(persistence.InitialiseComponent());
    scenes.LoadScene("LoadingScene");
    sceneWorld.Step(1.0 / 60.0);
    sceneWorld.Step(1.0 / 60.0);
    // Loading just any scene is not enough: saving stays off after LoadingScene and turns on once
    // GameScene has loaded.
    EXPECT_FALSE(persistence.IsSavingEnabled());
    scenes.LoadScene("GameScene");
    sceneWorld.Step(1.0 / 60.0);
    EXPECT_TRUE(persistence.IsSavingEnabled());
    sceneWorld.Step(1.0 / 60.0);
    EXPECT_TRUE(fs::exists(MainFile()));
  }
  // The world is already destroyed here. Paths::Reset() comes before the persistent path is set
  // again, so that the sandbox path is the one left for teardown.
  PersistenceService::Reset();
  engine::Resources::Clear();
  engine::Paths::Reset();
  engine::Paths::SetPersistentDataPath(sandbox.DataPath());
}

}  // namespace
