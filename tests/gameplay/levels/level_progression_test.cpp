/*
 * Exercises the player's level progress over real save files: loading, migration of old numbering,
 * setters, replay levels, repeating themes, jumps and checkpoints. Run starts persistence, plants
 * a save, builds the level database and world packs, and then steps the progression's start-up
 * routine to its end. After that the tests act through the static services and compare memory with
 * what OnDisk reads back. Because those services keep state between runs, Run renews part of it
 * and the destructor clears it for the next test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/version/application_version_change_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/levels/checkpoint_reached_message.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "gameplay/level_info/level_info_service.hpp"
#include "gameplay/levels/level_number_migration.hpp"
#include "gameplay/levels/level_progression_manager_component.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "gameplay/world_packs/world_pack_manager_component.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::CurrentLevelUtility;
using yolkrise::LevelProgressionData;
using yolkrise::LevelProgressionManagerComponent;
using yolkrise::LevelProgressionService;
using yolkrise::SaveFile;

// A repeating sequence of three themes, none of them current.
void RegisterThreeThemes(const std::filesystem::path& assets) {
  // The caller must already have pointed the resources root at `assets`, and both files have to be
  // written before the load. The sequence refers to the theme list by its path without the
  // extension.
  yolkrise::testing::WriteTextFile(assets / "Themes" / "Three.json", R"({"_Themes": [
    {"ThemeKey": "T1", "Path": "Themes/T1"}, {"ThemeKey": "T2", "Path": "Themes/T2"}, {"ThemeKey": "T3", "Path": "Themes/T3"}]})");
  yolkrise::testing::WriteTextFile(assets / "Themes" / "Sequence.json", R"({"_Database": {"asset": "Themes/Three"}})");
  yolkrise::LevelThemeService::RegisterRepeatingThemeSequence(
      engine::Resources::Load<yolkrise::LevelThemeSequence>("Themes/Sequence"));
}

// One run of the game with persistence, the level database, the world packs and the level
// progression, over a data folder kept between runs.
class LevelProgressionTest : public yolkrise::testing::PersistenceFixture {
 protected:
  LevelProgressionTest() { vantrel::AppInfo::SetVersion("2.0"); }
  // The run is stopped first, and then the static state is put back. The test without a manager at
  // the end of the file counts on finding nothing registered.
  ~LevelProgressionTest() override {
    Stop();
    LevelProgressionService::Register(nullptr);
    LevelProgressionService::SetShouldPatchSaveDataAfterMinigame(false);
    yolkrise::LevelInfoService::Register(nullptr);
    yolkrise::LevelNumberMigration::Reset();
    yolkrise::LevelThemeService::Reset();
    yolkrise::CheckpointTrigger::SetCurrentCheckpointIndex(0);
    CurrentLevelUtility::SetReplayLevel(0);
    vantrel::AppInfo::SetVersion("");
  }

  // Starts a run whose save holds `saved` (none: what the folder holds), with `levels` levels
  // in worlds of ten; `launchedBefore` says whether an earlier version ran on this device.
  LevelProgressionManagerComponent& Run(int levels, const LevelProgressionData* saved = nullptr,
                                        bool launchedBefore = true) {
    // The previous run's progression is let go, and the remembered level total with it, so that
    // migration uses this run's level count.
    LevelProgressionService::Register(nullptr);
    yolkrise::LevelNumberMigration::Reset();
    config->WorldPacks.clear();
    // Fills worlds of ten and gives the last one the rest: 25 levels make W1 and W2 with 10 each
    // and W3 with 5.
    for (int w = 0; w * 10 < levels; ++w)
      config->WorldPacks.push_back({"W" + std::to_string(w + 1), "", std::min(10, levels - w * 10), w == 0, 0, "", w + 1});
    StartAndSettle();
    // Written after persistence has started, so that there is a record to change, and before the
    // progression starts up and reads it.
    if (saved) Record().LevelProgressionData = *saved;
    // Only a launch by an earlier version is written here. Passing false does not remove a version
    // left by a previous run, so a test of a first launch has to clear the settings itself.
    if (launchedBefore) {
      vantrel::runtime::PrefsWrapper::SetString(
          vantrel::runtime::ApplicationVersionChangeManager::LAST_KNOWN_APPLICATION_VERSION_STRING_KEY, "1.0");
    }
    auto& root = world->CreateGameObject("Levels");
    root.AddComponent<yolkrise::LevelInfoDatabaseManagerComponent>().Initialize(std::vector<yolkrise::LevelInfo>(levels));
    auto& packs = root.AddComponent<yolkrise::WorldPackManagerComponent>();
    auto& progression = root.AddComponent<LevelProgressionManagerComponent>();
    progression.SetWorldPackManager(&packs);
    const auto handle = progression.StartRoutine(progression.InitialiseComponent());
    // Start-up is a routine spread over frames. The limit of ten steps turns a routine that never
    // ends into a failed expectation instead of an endless loop.
    for (int i = 0; i < 10 && progression.IsRoutineRunning(handle); ++i) Step();
    EXPECT_TRUE(progression.IsInitialised());
    return progression;
  }
  // What the main save file on disk says, once pending writes are done.
  LevelProgressionData OnDisk() {
    Step(2);
    return yolkrise::PersistenceService::Load<SaveFile>("YOLKRISE_SAVE_FILE").LevelProgressionData;
  }
  // The version decides how the level is read: the migration test leaves it empty for a save in
  // the old numbering, while the saves stamped "1.0" below keep their level as it is.
  static LevelProgressionData Saved(int level, int finished = 0, std::string version = "") {
    LevelProgressionData data;
    data.CurrentClassicLevel = level;
    data.TotalLevelsFinished = finished;
    data.SaveDataVersionString = std::move(version);
    return data;
  }
};

TEST_F(LevelProgressionTest, TheWorkingCopyCountsTheLevelsBeforeTheCurrentOneAsFinished) {
  const LevelProgressionData saved = Saved(5, 2, "1.9");
  auto& progression = Run(30, &saved);
  // The save claims 2 finished levels, but being on level 5 means that 5 - 1 = 4 lie behind the
  // player, and that number wins.
  EXPECT_EQ(progression.Data().TotalLevelsFinished, 4);
  EXPECT_EQ(LevelProgressionService::TotalLevelsFinished(), 4);
  EXPECT_EQ(progression.Data().SaveDataVersionString, "2.0");
  EXPECT_EQ(Record().LevelProgressionData.SaveDataVersionString, "2.0");  // in memory until the next save
  EXPECT_EQ(yolkrise::LevelProgressionService::GetCurrentWorldPack()->GetID(), "W1");
}

TEST_F(LevelProgressionTest, OldSavesMoveToTheRegroupedLevelsExceptOnAMiniGameLevel) {
  {
    // Level 22 is no mini-game level, so it is mapped during start-up, to 12, and nothing is left
    // to patch later.
    const LevelProgressionData saved = Saved(22);
    Run(40, &saved);
    EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 12);
    EXPECT_FALSE(LevelProgressionService::ShouldPatchSaveDataAfterMinigame());
  }
  {
    // Level 25 is a mini-game level, so the mapping waits. The flag records that it is still owed,
    // and the version stays empty until it has been done.
    const LevelProgressionData saved = Saved(25);
    Run(40, &saved);
    EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 25);
    EXPECT_TRUE(LevelProgressionService::ShouldPatchSaveDataAfterMinigame());
    EXPECT_EQ(Record().LevelProgressionData.SaveDataVersionString, "");  // not stamped yet
    // The mini-game is won and the level advanced; then the old numbering is mapped.
    LevelProgressionService::SetCurrentClassicLevel(26);
    LevelProgressionService::PatchSaveDataAfterMinigameIfNeeded();
    EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 13);
    const LevelProgressionData disk = OnDisk();
    EXPECT_EQ(disk.CurrentClassicLevel, 13);
    EXPECT_EQ(disk.SaveDataVersionString, "2.0");
  }
  {
    // A first launch never migrates, whatever the save says.
    LevelProgressionService::SetShouldPatchSaveDataAfterMinigame(false);
    // The runs above left a last known version in the settings. Without clearing it, this run
    // would count as an update and level 22 would be mapped to 12.
    sandbox.Settings().DeleteAll();
    sandbox.Settings().Save();
    const LevelProgressionData saved = Saved(22);
    Run(40, &saved, false);
    EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 22);
  }
}

TEST_F(LevelProgressionTest, SettersWriteTheSaveFileAndTheSettingsStore) {
  Run(30);
  LevelProgressionService::SetCurrentClassicLevel(7);
  LevelProgressionService::SetTotalLevelsFinished(6);
  LevelProgressionService::SetCurrentLiveEventLevel(3);
  const LevelProgressionData disk = OnDisk();
  EXPECT_EQ(disk.CurrentClassicLevel, 7);
  EXPECT_EQ(disk.TotalLevelsFinished, 6);
  EXPECT_EQ(disk.CurrentLiveEventLevel, 3);
  // The backup file carries the same level as the main one, and the settings store holds the
  // classic level a third time under its own key.
  EXPECT_EQ(yolkrise::PersistenceService::Load<SaveFile>("YOLKRISE_SAVE_FILE.bak").LevelProgressionData.CurrentClassicLevel, 7);
  EXPECT_EQ(vantrel::runtime::PrefsWrapper::GetInt(LevelProgressionService::CURRENT_CLASSIC_LEVEL_KEY), 7);
}

TEST_F(LevelProgressionTest, AfterTheLastLevelTheCurrentLevelStaysAndReplayLevelsArePlayed) {
  config->GameConfig.EndGameBlackListedLevels = 20;
  // With 100 levels, a current level of 101 is how a finished game is stored. From then on
  // SetCurrentClassicLevel changes nothing, as the attempt with 50 shows.
  const LevelProgressionData saved = Saved(101, 100, "1.0");
  Run(100, &saved);
  EXPECT_TRUE(LevelProgressionService::AllLevelsFinished());
  LevelProgressionService::SetCurrentClassicLevel(50);
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 101);
  EXPECT_NE(OnDisk().CurrentClassicLevel, 50);  // nothing was written

  // A fixed seed makes the draws the same in each run of the test.
  engine::Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    CurrentLevelUtility::HandlePlayerWillMoveToNextLevel();
    const int level = CurrentLevelUtility::CurrentLevel();
    // The first 20 levels are blacklisted, so 21 is the lowest answer. Level 100 is a mini-game
    // level and would be lowered, so 99 is the highest.
    EXPECT_GE(level, 21);
    EXPECT_LE(level, 99);
    EXPECT_NE(level % 5, 0) << level;
    seen.insert(level);
  }
  // Without the multiples of five, 64 levels remain between 21 and 99. More than 40 different ones
  // in 400 draws show that the choice spreads over the range.
  EXPECT_GT(seen.size(), 40u);
  CurrentLevelUtility::SetReplayLevel(40);
  EXPECT_EQ(CurrentLevelUtility::CurrentLevel(), 39);
  EXPECT_EQ(CurrentLevelUtility::ReplayLevel(), 39);  // the lowered level is kept
}

TEST_F(LevelProgressionTest, AReplayLevelNeverComesFromAnEmptyRangeOrTheBlacklist) {
  const LevelProgressionData saved = Saved(31, 30, "1.0");
  struct Case {
    int blacklisted;
    int replay;  // 0: drawn
    int expected;
  };
  // 30 levels: a blacklist of 29 or more leaves no level to draw from; a mini-game draw
  // of 25 with 24 blacklisted would be lowered into the blacklist. Both play the last
  // level, which is a mini-game level here, so the one before it.
  const Case cases[] = {{29, 0, 29}, {40, 0, 29}, {24, 25, 29}, {23, 25, 24}};
  Run(30, &saved);
  for (const Case& c : cases) {
    // One run serves the whole table, because the blacklist and the replay level are looked up
    // when CurrentLevel is asked. In the last case 25 is lowered to 24, which lies just past the
    // 23 blacklisted levels and so stands.
    config->GameConfig.EndGameBlackListedLevels = c.blacklisted;
    CurrentLevelUtility::SetReplayLevel(c.replay);
    EXPECT_EQ(CurrentLevelUtility::CurrentLevel(), c.expected) << c.blacklisted << " " << c.replay;
  }
}

TEST_F(LevelProgressionTest, TheRepeatingThemeMovesOnEveryFifthLevel) {
  const yolkrise::testing::TempDir assets;
  // Declared after the folder, so the resources root is put back before the folder goes away. The
  // themes are registered only once this root is in force.
  const yolkrise::testing::ScopedResourcesRoot root(assets.Path());
  RegisterThreeThemes(assets.Path());
  Run(10);
  std::vector<int> counters;
  std::vector<int> indices;
  for (int i = 0; i < 16; ++i) {
    LevelProgressionService::ProgressRepeatingLevelTheme();
    counters.push_back(LevelProgressionService::RepeatLevelThemeCounter());
    indices.push_back(LevelProgressionService::CurrentRepeatLevelThemeIndex());
  }
  // The counter runs up to 4 and falls back to 0 on the fifth call, which is also the call that
  // moves the theme index. The fifteenth call takes the index from 2 back to 0, as there are three
  // themes.
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1}));
  EXPECT_EQ(indices, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0, 0}));
  EXPECT_EQ(OnDisk().CurrentRepeatLevelThemeIndex, 0);
  // Starting the repetition itself moves the index on, here from 0 to 1; the reset returns it to
  // 0.
  LevelProgressionService::StartRepeatingThemes();
  EXPECT_TRUE(LevelProgressionService::IsThemesRepeating());
  EXPECT_EQ(LevelProgressionService::CurrentRepeatLevelThemeIndex(), 1);
  LevelProgressionService::ResetRepeatingThemes();
  EXPECT_FALSE(LevelProgressionService::IsThemesRepeating());
  EXPECT_EQ(LevelProgressionService::CurrentRepeatLevelThemeIndex(), 0);
}

TEST_F(LevelProgressionTest, JumpingToALevelFinishesTheOnesBeforeIt) {
  const LevelProgressionData saved = Saved(3, 2, "1.0");
  Run(25, &saved);
  // Set to something other than 0, so that the reset by the successful jump can be seen below.
  yolkrise::CheckpointTrigger::SetCurrentCheckpointIndex(2);
  // Valid targets run from 1 to the number of levels. Both 0 and 26 are refused, and the current
  // level stays at 3.
  EXPECT_FALSE(CurrentLevelUtility::TryToSetCurrentLevel(0));
  EXPECT_FALSE(CurrentLevelUtility::TryToSetCurrentLevel(26));
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 3);
  // A jump to level 25 sets the finished count to 25 - 1 = 24 and clears the checkpoint in the
  // trigger and in the save record. The world follows as well: levels 21 to 25 belong to W3.
  ASSERT_TRUE(CurrentLevelUtility::TryToSetCurrentLevel(25));
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 25);
  EXPECT_EQ(LevelProgressionService::TotalLevelsFinished(), 24);
  EXPECT_EQ(yolkrise::CheckpointTrigger::CurrentCheckpointIndex(), 0);
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentLevelCheckpointIndex(), 0);
  EXPECT_EQ(LevelProgressionService::GetCurrentWorldPack()->GetID(), "W3");
  // After the last level the jump still counts the finished levels but the level stays.
  LevelProgressionService::SetCurrentClassicLevel(26);
  ASSERT_TRUE(CurrentLevelUtility::TryToSetCurrentLevel(10));
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 26);
  EXPECT_EQ(LevelProgressionService::TotalLevelsFinished(), 9);
}

TEST_F(LevelProgressionTest, AReachedCheckpointIsKeptAndPresetsTheNextRun) {
  Run(10);
  yolkrise::CheckpointReachedMessage::NotifyObservers(2);
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentLevelCheckpointIndex(), 2);
  yolkrise::SaveFileAccessor::SaveChanges();
  EXPECT_EQ(OnDisk().CurrentLevelCheckpointIndex, 2);
  // With the static index back at 0, the 2 found after the second run can only have come from the
  // save folder, which that run starts from because no save is passed in.
  yolkrise::CheckpointTrigger::SetCurrentCheckpointIndex(0);
  Run(10);
  EXPECT_EQ(yolkrise::CheckpointTrigger::CurrentCheckpointIndex(), 2);
}

// Uses no fixture, so no manager is registered. The getters then answer with fixed starting
// values, and a set level is dropped without an error.
TEST(LevelProgressionWithoutManager, AnswersANewPlayersValues) {
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 1);
  EXPECT_EQ(LevelProgressionService::TotalLevelsFinished(), 0);
  EXPECT_FALSE(LevelProgressionService::AllLevelsFinished());
  EXPECT_EQ(LevelProgressionService::GetCurrentWorldPack(), nullptr);
  LevelProgressionService::SetCurrentClassicLevel(9);
  EXPECT_EQ(LevelProgressionService::CurrentClassicLevel(), 1);
  EXPECT_EQ(CurrentLevelUtility::CurrentLevelForUI(), 1);
}

}  // namespace
