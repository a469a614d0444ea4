// Save files written by an earlier build must stay readable: the committed fixture is what
// that build wrote (main file, backup and settings store), and today's code must read every
// value back (members added since keep their new-record values). What today's code writes
// for a record is pinned by the files in fixtures/current, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using yolkrise::PersistenceService;
using yolkrise::SaveFile;
using yolkrise::testing::PersistenceFixture;

const fs::path kFixtures = fs::path(YOLKRISE_SOURCE_DIR) / "tests/core/persistence/fixtures";
const fs::path kCurrentFixtures = kFixtures / "current";

// The record the fixture holds: no member at its new-record value, every list filled.
SaveFile FixtureRecord() {
  SaveFile r;
  r.CoinCount = 1234;
  r.ClassicScoreData = {11, 22, 33};
  r.DailyChallengeScoreData = {44, 55, 66};
  r.LiveEventScoreData = {77, 88, 99};
  r.LevelProgressionData = {7, 3, 12, true, 2, 5, true, 4, "1.4.0"};
  auto& skins = r.SkinProgressionData;
  skins.CurrentPlayerSkin = "player.duck";
  skins.RecentEquippedFullUnlockSkin = "player.goose";
  skins.UnlockedPlayerSkins = {"player.chicken", "player.duck", "player.goose"};
  skins.CurrentHouseSkin = "house.barn";
  skins.UnlockedHouseSkins = {"house.progressing", "house.barn"};
  skins.PatchedForNewDailyBonus = true;
  skins.DailyScoreMultiplierActive = false;
  skins.CurrentDailyBonusScorRequirement = 6000;
  skins.CurrentDailyBonusScoreIncrement = 2500;
  skins.CurrentDailyBonusSkin = "player.owl";
  skins.UnlockableDailySkinPreviews = {{"player.owl", 1767225600, true}};
  skins.SetSkinProgress("player.swan", 3, false);
  skins.SetSkinProgress("player.duck", 10, true);
  skins.SaveDataVersionString = "1.3.0";
  r.SettingsData = {false, false, false, true, false};
  r.PlayerData.SetPlayerName("Henrietta \"Hen\" Ünal");
  r.PlayerData.LastPreEventTrigger = "pre.5";
  r.PlayerData.LiveEventReminderPopupAppearance = 2;
  r.PlayerData.LastEventPlayedID = "5";
  r.PlayerData.LastEventFreeGameTrigger = "4";
  r.InteriorData.RoomDataList = {{1, {{10, 2}, {11, 0}}}, {2, {}}};
  r.LoginTracker = {1767139200, 9};
  r.ConsecutiveDailyLoginTracker = {1767139200, 3};
  r.HouseProgressionTracker = {4, "1.2.0"};
  r.PassiveNarrativeProgressTracker.ShownDialogueDataList = {{"dialogue.1", "player.duck"}};
  r.PassiveNarrativeProgressTracker.FinishedLevelsDataList = {{"player.duck", 6}};
  r.LiveEventProgressData = {{"event.5", "3", {"1", "2"}, {{"mission.3", 4, 10}}, "1.1.0"}};
  r.LiveEventAnalyticsData = {{"event.5", 8, 120, 15, 40000}};
  r.BoughtIAP.Products = {{"com.yolkrise.noads", true}, {"com.yolkrise.coins", false}};
  r.AdImpressionData = {21, 13, 400, 2};
  r.BuddyRescueProgressionData = {"player.owl", 75, 100, 60, "1.0.9"};
  r.TotalLayedEggCount = 5678;
  r.RateAttemptCount = 3;
  r.DidFinishMiniGameInCurrentWorld = true;
  r.DidCompleteMinigameTutorial = true;
  r.CompletedCheckpointCount = 42;
  return r;
}

// The same with the members added since the fixture was written, as this build writes it
// (fixtures/current).
SaveFile CurrentFixtureRecord() {
  SaveFile r = FixtureRecord();
  r.RedeemedCreditDigests = {"5f1c0d", "a93e77"};
  return r;
}

std::string JsonOf(const SaveFile& record) {
  return engine::serialization::DumpJson(engine::serialization::ToJson(record));
}

class StoredFormatTest : public PersistenceFixture {
 protected:
  // The fixture's files in place of this run's data, as a player's device holds them.
  void InstallFixture() {
    fs::create_directories(Folder());
    for (const char* name : {"YOLKRISE_SAVE_FILE", "YOLKRISE_SAVE_FILE.bak"})
      fs::copy_file(kFixtures / name, Folder() / name, fs::copy_options::overwrite_existing);
    fs::copy_file(kFixtures / "settings.json", sandbox.Settings().File(), fs::copy_options::overwrite_existing);
  }
};

TEST_F(StoredFormatTest, TheCommittedSaveLoadsWithEveryValueAndItsDigestMatches) {
  InstallFixture();
  SetHashCheck(true);  // the stored digest must still describe the file
  engine::LogCapture log;
  Start();
  EXPECT_EQ(log.Count("CREATED NEW SAVE FILE"), 0);
  EXPECT_TRUE(errorLogger.errors.empty());
  EXPECT_EQ(JsonOf(Record()), JsonOf(FixtureRecord()));
  EXPECT_EQ(Record().PlayerData.PlayerName(), "Henrietta \"Hen\" Ünal");
  EXPECT_EQ(Record().LevelProgressionData.CurrentClassicLevel, 7);
  EXPECT_EQ(Record().CompletedCheckpointCount, 42);
  // The settings the other subsystems kept beside it are read too.
  EXPECT_EQ(sandbox.Settings().GetString("app_version"), "0.1.0");
  EXPECT_EQ(sandbox.Settings().GetString("LastKnownApplicationVersionString"), "0.1.0");
  EXPECT_EQ(sandbox.Settings().GetInt("YRCurrentClassicLevel"), 7);
  EXPECT_EQ(sandbox.Settings().GetInt("DidTutorialShownKey"), 1);
}

TEST_F(StoredFormatTest, TheSameRecordIsWrittenAsTheVeryBytesOfTheCommittedFiles) {
  InstallFixture();
  StartAndSettle();
  Record() = CurrentFixtureRecord();
  PersistenceService::SaveWithModifications(nullptr);
  Step();
  EXPECT_EQ(Read(MainFile()), Read(kCurrentFixtures / "YOLKRISE_SAVE_FILE"));
  EXPECT_EQ(Read(BackupFile()), Read(kCurrentFixtures / "YOLKRISE_SAVE_FILE.bak"));
  EXPECT_EQ(Encoded(CurrentFixtureRecord()), Read(kCurrentFixtures / "YOLKRISE_SAVE_FILE"));
}

}  // namespace
