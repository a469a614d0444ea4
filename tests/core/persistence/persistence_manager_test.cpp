#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <vector>

#include "core/persistence/save_file_hash_validator.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/persistence/unusable_save_copies.hpp"
#include "engine/codec/md5.hpp"
#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/ui/native_dialog.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using yolkrise::PersistenceService;
using yolkrise::SaveFile;
using yolkrise::testing::PersistenceFixture;

constexpr const char* kNoSaveFile = "CREATED NEW SAVE FILE SINCE THERE IS NO SAVEFILE";
constexpr const char* kHashMismatch = "CREATED NEW SAVE FILE DUE TO ORIGINAL SAVE FILE HASH MISMATCH";
constexpr const char* kBackupFailed = "CREATED NEW SAVE FILE DUE TO BACKUP SAVE FILE FAILED TO LOAD";
constexpr const char* kBothCorrupted = "CREATED NEW SAVE FILE TO REPLACE CORRUPTED ORIGINAL AND BACKUP SAVEFILES";

// Counts the files renamed into a folder: every atomic write ends with one.
class WriteCounter {
 public:
  explicit WriteCounter(const fs::path& folder) : m_fd(inotify_init1(IN_NONBLOCK)) {
    fs::create_directories(folder);
    inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO);
  }
  ~WriteCounter() { close(m_fd); }
  int WritesOf(const std::string& name) {
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        if (event->len > 0) ++m_counts[event->name];
        p += sizeof(inotify_event) + event->len;
      }
    }
    return m_counts[name];
  }

 private:
  int m_fd;
  std::map<std::string, int> m_counts;
};

class PersistenceManagerTest : public PersistenceFixture {};

// Makes the next writes of the file fail: a folder takes its temporary's name (where the spare
// that its last write kept is).
void PersistenceManagerBlockWriteOf(const fs::path& file) {
  const fs::path temporary = fs::path(file) += ".qtw";
  fs::remove(temporary);
  fs::create_directory(temporary);
}

// A record that counts how often it is serialised.
struct PersistenceManagerCountedRecord {
  int Value = 0;
};
int g_persistenceManagerSerialisations = 0;
template <class V>
void Fields(V& v, PersistenceManagerCountedRecord& r) {
  if constexpr (std::is_same_v<V, engine::serialization::JsonWriter>) ++g_persistenceManagerSerialisations;
  v("Value", r.Value);
}

TEST_F(PersistenceManagerTest, FirstStartWritesBothFilesOnlyAfterTheFirstValidSceneThenStoresTheDigest) {
  for (const bool hashCheck : {false, true}) {
    SCOPED_TRACE(hashCheck ? "hash check on" : "hash check off");
    fs::remove_all(sandbox.DataPath());
    fs::create_directories(sandbox.DataPath());
    SetHashCheck(hashCheck);
    engine::LogCapture log;
    Start();
    EXPECT_EQ(Record().SkinProgressionData.UnlockedPlayerSkins, std::vector<std::string>{"player.chicken"});
    EXPECT_EQ(log.Count(kNoSaveFile), 1);
    Step(3);
    manager->HandleSceneLoaded("LoadingScene");  // not a scene that enables saving
    Step(3);
    EXPECT_FALSE(fs::exists(MainFile()));
    EXPECT_FALSE(fs::exists(BackupFile()));
    EXPECT_FALSE(sandbox.Settings().HasKey("SaveFileHashKey"));

    LoadValidScene();
    EXPECT_FALSE(fs::exists(MainFile()));  // one frame later
    Step();
    ASSERT_TRUE(fs::exists(MainFile()));
    ASSERT_TRUE(fs::exists(BackupFile()));
    EXPECT_EQ(Read(MainFile()), Encoded(SaveFile{}));
    EXPECT_EQ(Read(BackupFile()), Read(MainFile()));
    const engine::SettingsStore onDisk(sandbox.Settings().File());
    EXPECT_EQ(onDisk.GetString("SaveFileHashKey"), engine::Md5Hex(Read(MainFile())));
    EXPECT_EQ(onDisk.GetInt("DidSetSaveFileHashKey"), 1);
    EXPECT_FALSE(onDisk.HasKey("SaveFilePendingHashKey"));
    EXPECT_TRUE(errorLogger.errors.empty());
  }
}

TEST_F(PersistenceManagerTest, ASavedRecordLoadsAtTheNextStartWithoutAnyWrite) {
  StartAndSettle();
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 77; });
  Step();
  const std::string written = Read(MainFile());
  SetHashCheck(true);
  engine::LogCapture log;
  WriteCounter writes(Folder());
  StartAndSettle();
  EXPECT_EQ(Record().CoinCount, 77);
  EXPECT_EQ(log.Count("CREATED NEW SAVE FILE"), 0);
  EXPECT_EQ(writes.WritesOf("YOLKRISE_SAVE_FILE"), 0);
  EXPECT_EQ(Read(MainFile()), written);
}

// A stored count out of its field's range, written with a fraction or as text (an edited save)
// is clamped to a whole number of its field and logged; the rest of the record loads as it is.
TEST_F(PersistenceManagerTest, StoredCountsOutOfRangeOrOfAnotherKindAreClampedNotDropped) {
  const struct {
    const char* coins;
    const char* levels;
    std::int32_t expectedCoins;
    std::int32_t expectedLevels;
    bool clamped;
  } cases[] = {
      {"5000000000", "1000000000000", 2147483647, 2147483647, true},
      {"1164.75", "-99999999999", 1164, -2147483647 - 1, true},
      {"\"1164\"", "\"12\"", 1164, 12, true},
      {"1164", "3", 1164, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    const std::string text = std::string(R"({"CoinCount": )") + c.coins + R"(, "TotalLayedEggCount": 9, "LevelProgressionData": {"TotalLevelsFinished": )" +
                             c.levels + "}}";
    Write(MainFile(), vantrel::security::SaveDataEncoder::Default().Encode(text));
    Write(BackupFile(), vantrel::security::SaveDataEncoder::Default().Encode(text));
    engine::LogCapture log;
    StartAndSettle();
    EXPECT_EQ(Record().CoinCount, c.expectedCoins);
    EXPECT_EQ(Record().LevelProgressionData.TotalLevelsFinished, c.expectedLevels);
    EXPECT_EQ(Record().TotalLayedEggCount, 9);
    EXPECT_EQ(log.Count("CREATED NEW SAVE FILE"), 0);
    EXPECT_EQ(log.Count("clamped to its range") > 0, c.clamped);
    Stop();
  }
}

TEST_F(PersistenceManagerTest, MainMissingWithAValidBackupLoadsTheBackupAndLeavesMainUntilTheNextSave) {
  StartAndSettle();
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 12; });
  Step();
  fs::remove(MainFile());
  SetHashCheck(true);  // the backup text is what gets checked against the digest
  StartAndSettle();
  EXPECT_EQ(Record().CoinCount, 12);
  EXPECT_TRUE(errorLogger.errors.empty());
  EXPECT_FALSE(fs::exists(MainFile()));
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 13; });
  Step();
  EXPECT_EQ(Read(MainFile()), Encoded(WithCoins(13)));
}

TEST_F(PersistenceManagerTest, MainThatIsNotBase64FallsBackToTheBackupAndRewritesBoth) {
  const struct {
    const char* name;
    std::string main;
  } cases[] = {
      {"not Base64", "%%% this is not a save file %%%"},
      {"truncated", Encoded(WithCoins(5)).substr(0, 37)},
      {"empty", ""},
      {"wrong key byte", vantrel::security::SaveDataEncoder(0x11).Encode(WithCoins(5))},
      {"not JSON", vantrel::security::SaveDataEncoder::Default().Encode("coins=5")},
      {"JSON but not an object", vantrel::security::SaveDataEncoder::Default().Encode("[5]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    fs::remove_all(sandbox.DataPath());
    Write(MainFile(), c.main);
    Write(BackupFile(), Encoded(WithCoins(21)));
    engine::LogCapture log;
    StartAndSettle();
    EXPECT_EQ(Record().CoinCount, 21);
    EXPECT_EQ(log.Count("CREATED NEW SAVE FILE"), 0);
    EXPECT_EQ(Read(MainFile()), Encoded(WithCoins(21)));
    EXPECT_EQ(Read(BackupFile()), Encoded(WithCoins(21)));
  }
  // Text that is not Base64 is reported on the way.
  Stop();
  Write(MainFile(), "%%%");
  engine::LogCapture log;
  Start();
  EXPECT_TRUE(log.Contains("ERROR!: "));
}

TEST_F(PersistenceManagerTest, ATamperedMainWithTheCheckOnWipesEverythingEvenWithAnIntactBackup) {
  StartAndSettle();
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 50; });
  PersistenceService::Save("COOLDOWN", WithCoins(1));
  Step();
  sandbox.Settings().SetString("SomeOtherSetting", "x");
  sandbox.Settings().Save();
  Write(MainFile(), Encoded(WithCoins(999999)));  // edited outside the game
  SetHashCheck(true);
  engine::LogCapture log;
  StartAndSettle();
  EXPECT_EQ(errorLogger.errors, std::vector<std::string>{"Save file hash does not match with save file"});
  EXPECT_EQ(log.Count(kHashMismatch), 1);
  EXPECT_EQ(Record().CoinCount, 0);
  EXPECT_FALSE(fs::exists(Folder() / "COOLDOWN"));
  EXPECT_FALSE(sandbox.Settings().HasKey("SomeOtherSetting"));
  EXPECT_EQ(Read(MainFile()), Encoded(SaveFile{}));
  // What could not be used is kept beside the data folder for support.
  EXPECT_EQ(Read(sandbox.DataPath() / "YOLKRISE_SAVE_FILE.unusable"), Encoded(WithCoins(999999)));
  // The same edit loads while the check is off.
  Write(MainFile(), Encoded(WithCoins(999999)));
  SetHashCheck(false);
  StartAndSettle();
  EXPECT_EQ(Record().CoinCount, 999999);
}

TEST_F(PersistenceManagerTest, AMissingDigestWithItsFlagSetStartsANewRecord) {
  StartAndSettle();
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 50; });
  Step();
  sandbox.Settings().DeleteKey("SaveFileHashKey");
  sandbox.Settings().Save();
  SetHashCheck(true);
  StartAndSettle();
  EXPECT_EQ(errorLogger.errors, std::vector<std::string>{"Save file hash does not exist"});
  EXPECT_EQ(Record().CoinCount, 0);
}

TEST_F(PersistenceManagerTest, UnusableMainAndBackupStartANewRecordAfterWiping) {
  const struct {
    const char* name;
    std::string main, backup;
    const char* message;
  } cases[] = {
      {"the same undecodable text", "AAAA", "AAAA", kBackupFailed},
      {"no main, undecodable backup", "", "AAAA", kBackupFailed},
      // Compared without regard to case, they are the same text.
      {"the same undecodable text in other case", "AAAA", "aaaa", kBackupFailed},
      {"both undecodable, different", "AAAA", "BBBB", kBothCorrupted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    fs::remove_all(sandbox.DataPath());
    if (!c.main.empty()) Write(MainFile(), c.main);
    Write(BackupFile(), c.backup);
    Write(Folder() / "OTHER", "x");
    engine::LogCapture log;
    StartAndSettle();
    EXPECT_EQ(log.Count(c.message), 1);
    EXPECT_EQ(log.Count("CREATED NEW SAVE FILE"), 1);
    EXPECT_FALSE(fs::exists(Folder() / "OTHER"));
    EXPECT_EQ(Read(MainFile()), Encoded(SaveFile{}));
    EXPECT_EQ(Read(BackupFile()), Encoded(SaveFile{}));
  }
}

TEST_F(PersistenceManagerTest, OnlyTheNewestFewUnusableCopiesAreKeptAndClearingTheDataRemovesThem) {
  const int wipes = yolkrise::UnusableSaveCopies::kKeptPerFile + 2;
  for (int i = 1; i <= wipes; ++i) {
    Stop();
    Write(MainFile(), "broken " + std::to_string(i));
    Write(BackupFile(), "also broken " + std::to_string(i));
    StartAndSettle();
  }
  EXPECT_EQ(Read(sandbox.DataPath() / "YOLKRISE_SAVE_FILE.unusable"), "broken " + std::to_string(wipes));
  EXPECT_EQ(Read(sandbox.DataPath() / "YOLKRISE_SAVE_FILE.unusable.1"), "broken " + std::to_string(wipes - 1));
  EXPECT_EQ(Read(sandbox.DataPath() / "YOLKRISE_SAVE_FILE.bak.unusable"), "also broken " + std::to_string(wipes));
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(sandbox.DataPath()))
    if (entry.path().filename().string().find(".unusable") != std::string::npos) kept.push_back(entry.path().filename());
  EXPECT_EQ(kept.size(), 2u * yolkrise::UnusableSaveCopies::kKeptPerFile);

  PersistenceService::ClearSaveData();
  for (const auto& entry : fs::directory_iterator(sandbox.DataPath()))
    EXPECT_EQ(entry.path().filename().string().find(".unusable"), std::string::npos) << entry.path();
}

TEST_F(PersistenceManagerTest, ManySavesInOneFrameGiveOneWriteWithTheLastState) {
  StartAndSettle();
  WriteCounter writes(Folder());
  for (int coins : {1, 2, 3}) PersistenceService::SaveWithModifications([&](SaveFile& r) { r.CoinCount = coins; });
  EXPECT_EQ(manager->PendingWriteKeys().size(), 2u);
  Step();
  EXPECT_EQ(writes.WritesOf("YOLKRISE_SAVE_FILE"), 1);
  EXPECT_EQ(writes.WritesOf("YOLKRISE_SAVE_FILE.bak"), 1);
  EXPECT_EQ(Read(MainFile()), Encoded(WithCoins(3)));
  EXPECT_TRUE(manager->PendingWriteKeys().empty());
  Step(3);
  EXPECT_EQ(writes.WritesOf("YOLKRISE_SAVE_FILE"), 1);
}

// The files of one object due in one frame (the save file and its backup) are one text: the
// object is serialised and encoded once and the same bytes go to each. A copy handed over is
// its own text, and a file waiting for its retry keeps its time while its sibling is written.
TEST_F(PersistenceManagerTest, FilesOfOneObjectDueTogetherAreSerialisedOnceForAllOfThem) {
  using Counted = PersistenceManagerCountedRecord;
  StartAndSettle();
  const auto record = std::make_shared<Counted>(Counted{7});
  const std::shared_ptr<const Counted> handle = record;
  const auto saveBoth = [&] {
    PersistenceService::Save("ONE", handle);
    PersistenceService::Save("TWO", handle);
  };
  WriteCounter writes(Folder());
  g_persistenceManagerSerialisations = 0;
  saveBoth();
  PersistenceService::Save("COPY", *record);
  record->Value = 8;  // the shared object is written as it is when the write runs
  Step();
  EXPECT_EQ(g_persistenceManagerSerialisations, 2);  // ONE and TWO together, and the copy
  EXPECT_EQ(writes.WritesOf("ONE"), 1);
  EXPECT_EQ(writes.WritesOf("TWO"), 1);
  EXPECT_EQ(Read(Folder() / "ONE"), Read(Folder() / "TWO"));
  EXPECT_EQ(PersistenceService::Load<Counted>("TWO").Value, 8);
  EXPECT_EQ(PersistenceService::Load<Counted>("COPY").Value, 7);

  engine::LogCapture log;
  PersistenceManagerBlockWriteOf(Folder() / "ONE");  // ONE's next write fails
  record->Value = 9;
  saveBoth();
  Step();
  EXPECT_EQ(PersistenceService::Load<Counted>("TWO").Value, 9);
  fs::remove(Folder() / "ONE.qtw");
  engine::NativeDialog::Press(0);
  record->Value = 10;
  saveBoth();
  Step();
  EXPECT_EQ(PersistenceService::Load<Counted>("TWO").Value, 10);
  EXPECT_EQ(PersistenceService::Load<Counted>("ONE").Value, 8);  // its retry is not due yet
  Step(static_cast<int>(yolkrise::PersistenceManagerComponent::kRetrySeconds * 60) + 2);
  EXPECT_EQ(PersistenceService::Load<Counted>("ONE").Value, 10);
  EXPECT_TRUE(manager->PendingWriteKeys().empty());
}

TEST_F(PersistenceManagerTest, AChangeMadeAfterASaveRequestInTheSameFrameIsWrittenAndLoadsAtTheNextStart) {
  StartAndSettle();
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 30; });
  Record().CompletedCheckpointCount += 1;  // after the request, before its write
  Step();
  for (const auto& file : {MainFile(), BackupFile()}) {
    const auto written = PersistenceService::DecryptString<SaveFile>(Read(file));
    ASSERT_TRUE(written) << file;
    EXPECT_EQ(written->CoinCount, 30) << file;
    EXPECT_EQ(written->CompletedCheckpointCount, 1) << file;
  }
  // The same for a quit before the write: the record as it is then goes out.
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 31; });
  Record().CompletedCheckpointCount += 1;
  world->Quit();
  Stop();
  SetHashCheck(true);
  StartAndSettle();
  EXPECT_TRUE(errorLogger.errors.empty());
  EXPECT_EQ(Record().CoinCount, 31);
  EXPECT_EQ(Record().CompletedCheckpointCount, 2);
}

TEST_F(PersistenceManagerTest, SaveRequestsHeldBeforeTheFirstValidSceneWriteTheRecordAsItIsThen) {
  Start();
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 3; });
  Record().TotalLayedEggCount = 9;
  LoadValidScene();
  Record().RateAttemptCount = 2;
  Step();
  const auto written = PersistenceService::DecryptString<SaveFile>(Read(MainFile()));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->CoinCount, 3);
  EXPECT_EQ(written->TotalLayedEggCount, 9);
  EXPECT_EQ(written->RateAttemptCount, 2);
}

TEST_F(PersistenceManagerTest, SavesHeldBeforeTheFirstValidSceneAreWrittenAfterItWithTheNewestData) {
  Start();
  PersistenceService::Save("RECORD", WithCoins(1));
  PersistenceService::Save("RECORD", WithCoins(2));  // the newer request for the file wins
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 40; });
  Step(5);
  EXPECT_FALSE(fs::exists(Folder() / "RECORD"));
  EXPECT_FALSE(fs::exists(MainFile()));
  LoadValidScene();
  Step();
  EXPECT_EQ(PersistenceService::Load<SaveFile>("RECORD").CoinCount, 2);
  EXPECT_EQ(Read(MainFile()), Encoded(WithCoins(40)));

  // A later load of a valid scene neither flushes nor changes anything.
  WriteCounter writes(Folder());
  LoadValidScene();
  Step(2);
  EXPECT_EQ(writes.WritesOf("YOLKRISE_SAVE_FILE"), 0);
  EXPECT_EQ(writes.WritesOf("RECORD"), 0);
}

TEST_F(PersistenceManagerTest, AFailedWriteLeavesTheDigestSoTheNextStartDoesNotWipe) {
  SetHashCheck(true);
  StartAndSettle();
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 10; });
  Step();
  // The main file's write fails (its temporary file cannot be made); the backup's succeeds.
  PersistenceManagerBlockWriteOf(MainFile());
  engine::LogCapture log;
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 11; });
  Step();
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Exception), 1);
  EXPECT_EQ(Read(MainFile()), Encoded(WithCoins(10)));
  EXPECT_EQ(Read(BackupFile()), Encoded(WithCoins(11)));
  EXPECT_EQ(sandbox.Settings().GetString("SaveFileHashKey"), engine::Md5Hex(Encoded(WithCoins(10))));
  fs::remove(fs::path(MainFile()) += ".qtw");
  StartAndSettle();
  EXPECT_TRUE(errorLogger.errors.empty());
  EXPECT_EQ(Record().CoinCount, 10);
}

TEST_F(PersistenceManagerTest, AStopBetweenWriteAndDigestStillLoadsTheFile) {
  SetHashCheck(true);
  StartAndSettle();
  // As a crash leaves it: the new text renamed into place, its digest only pending.
  const std::string text = Encoded(WithCoins(8));
  yolkrise::SaveFileHashValidator::OnSaveFileWriting(text);
  Write(MainFile(), text);
  Stop();
  StartAndSettle();
  EXPECT_TRUE(errorLogger.errors.empty());
  EXPECT_EQ(Record().CoinCount, 8);
  EXPECT_EQ(sandbox.Settings().GetString("SaveFileHashKey"), engine::Md5Hex(text));
  // A crash before the rename leaves the old file, which the stored digest describes.
  yolkrise::SaveFileHashValidator::OnSaveFileWriting(Encoded(WithCoins(9)));
  Stop();
  StartAndSettle();
  EXPECT_TRUE(errorLogger.errors.empty());
  EXPECT_EQ(Record().CoinCount, 8);
}

TEST_F(PersistenceManagerTest, ASaveWritesTheSettingsStoreOnceBeforeTheMainFileAndEveryStateOnDiskLoads) {
  SetHashCheck(true);
  StartAndSettle();
  const fs::path storeFile = sandbox.Settings().File();
  WriteCounter storeWrites(storeFile.parent_path());
  WriteCounter saveWrites(Folder());
  for (int coins = 1; coins <= 3; ++coins) {
    PersistenceService::SaveWithModifications([coins](SaveFile& r) { r.CoinCount = coins; });
    Step();
    EXPECT_EQ(storeWrites.WritesOf(storeFile.filename().string()), coins);
    EXPECT_EQ(saveWrites.WritesOf("YOLKRISE_SAVE_FILE"), coins);
    // What the disk holds after the save, as the next start reads it: the file's digest is
    // the stored one.
    const engine::SettingsStore onDisk(storeFile);
    EXPECT_EQ(onDisk.GetString("SaveFileHashKey"), engine::Md5Hex(Read(MainFile())));
  }
  // An unchanged record writes the files again but not the store.
  PersistenceService::SaveWithModifications([](SaveFile&) {});
  Step();
  EXPECT_EQ(storeWrites.WritesOf(storeFile.filename().string()), 3);
  EXPECT_EQ(saveWrites.WritesOf("YOLKRISE_SAVE_FILE"), 4);
  Stop();
  StartAndSettle();
  EXPECT_TRUE(errorLogger.errors.empty());
  EXPECT_EQ(Record().CoinCount, 3);
}

TEST_F(PersistenceManagerTest, AFailedMainWriteNeverMakesTheNextStartWipe) {
  struct Case {
    const char* name;
    // Brings the data folder to the state before the failing save.
    std::function<void()> before;
    std::function<void(SaveFile&)> change;
    int coins;  // what the next start loads
  };
  const std::vector<Case> cases = {
      {"a changed record", [] {}, [](SaveFile& r) { r.CoinCount = 6; }, 5},
      // The load found the digest left from the last save's write beside the stored one.
      {"an unchanged record after a start", [this] { StartAndSettle(); }, [](SaveFile&) {}, 5},
      // Files of a build that kept no digest: the failed write must not leave the digest
      // flag without a digest.
      {"files without a digest",
       [this] {
         for (const char* key : {"SaveFileHashKey", "SaveFilePendingHashKey", "DidSetSaveFileHashKey"})
           sandbox.Settings().DeleteKey(key);
         ASSERT_TRUE(sandbox.Settings().Save());
         StartAndSettle();
       },
       [](SaveFile& r) { r.CoinCount = 6; }, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    fs::remove_all(sandbox.DataPath());
    sandbox.Settings().DeleteAll();
    ASSERT_TRUE(sandbox.Settings().Save());
    SetHashCheck(true);
    StartAndSettle();
    for (int coins : {4, 5}) {
      PersistenceService::SaveWithModifications([coins](SaveFile& r) { r.CoinCount = coins; });
      Step();
    }
    Stop();
    c.before();
    if (!manager) StartAndSettle();
    PersistenceManagerBlockWriteOf(MainFile());  // the main file's write fails
    engine::LogCapture log;
    PersistenceService::SaveWithModifications(c.change);
    Step();
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Exception), 1);
    fs::remove(fs::path(MainFile()) += ".qtw");
    Stop();
    StartAndSettle();
    EXPECT_EQ(log.Count("CREATED NEW SAVE FILE"), 0);
    EXPECT_TRUE(errorLogger.errors.empty());
    errorLogger.errors.clear();
    EXPECT_EQ(Record().CoinCount, c.coins);
  }
}

// A full disk: every write fails. The player is told once that progress cannot be saved, the
// progress stays in memory, and the first write that works again stores the newest of it.
TEST_F(PersistenceManagerTest, WhileNothingCanBeWrittenThePlayerIsToldOnceAndTheProgressIsWrittenWhenItCanBe) {
  StartAndSettle();
  engine::InjectWriteFailure(ENOSPC);
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 10; });
  Step();
  const engine::NativeDialog::Dialog* told = engine::NativeDialog::Current();
  ASSERT_NE(told, nullptr);
  EXPECT_EQ(told->Title, "Progress cannot be saved");
  engine::NativeDialog::Press(0);
  for (int coins = 11; coins <= 13; ++coins) {
    PersistenceService::SaveWithModifications([coins](SaveFile& r) { r.CoinCount = coins; });
    Step(90);  // past a retry
  }
  EXPECT_EQ(engine::NativeDialog::Current(), nullptr);  // told once
  EXPECT_EQ(Record().CoinCount, 13);

  engine::InjectWriteFailure(0);
  Step(static_cast<int>(yolkrise::PersistenceManagerComponent::kRetrySeconds * 60) + 2);
  const auto main = PersistenceService::DecryptString<SaveFile>(Read(MainFile()));
  const auto backup = PersistenceService::DecryptString<SaveFile>(Read(BackupFile()));
  ASSERT_TRUE(main && backup);
  EXPECT_EQ(main->CoinCount, 13);
  EXPECT_EQ(backup->CoinCount, 13);
  EXPECT_TRUE(manager->PendingWriteKeys().empty());
  StartAndSettle();
  EXPECT_EQ(Record().CoinCount, 13);
}

TEST_F(PersistenceManagerTest, WritesDueWhenTheApplicationQuitsOrPausesGoOutAtOnce) {
  StartAndSettle();
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 4; });
  world->SendApplicationPause(true);
  EXPECT_EQ(Read(MainFile()), Encoded(WithCoins(4)));
  PersistenceService::SaveWithModifications([](SaveFile& r) { r.CoinCount = 5; });
  world->Quit();
  EXPECT_EQ(Read(MainFile()), Encoded(WithCoins(5)));
  EXPECT_EQ(Read(BackupFile()), Encoded(WithCoins(5)));
}

TEST_F(PersistenceManagerTest, TheManagerInitialisesSecondAndIsTheFacadesUntilItsObjectGoes) {
  Start();
  EXPECT_EQ(manager->InitializationOrder(), vantrel::runtime::InitializationOrderEnum::Persistence);
  EXPECT_EQ(PersistenceService::GetCurrentSaveFile(), manager->SaveFile());
  world->Destroy(&manager->GetGameObject());
  EXPECT_EQ(PersistenceService::GetCurrentSaveFile(), nullptr);
  bool ran = false;
  PersistenceService::SaveWithModifications([&](SaveFile&) { ran = true; });
  EXPECT_FALSE(ran);
}

}  // namespace
