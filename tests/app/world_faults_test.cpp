// What the game does when its data folder fails under it: a disk that fills up, a folder that
// turns read-only, a data folder that is a file. The real game plays on through it with the
// autoplay bot on the virtual clock, over a real folder: it says so once, keeps what was
// saved before, and writes again once writing works.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_run.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kWorldFaultsToldLine = "Files cannot be written";

struct WorldFault {
  const char* name;
  std::function<void(const fs::path& data)> apply;
  std::function<void(const fs::path& data)> lift;
};

// A file-size limit of nothing fails every write with data, as a full disk does; its signal
// is ignored so that the write reports the failure instead of ending the process.
struct WorldFaultsSizeLimit {
  rlimit saved{};
  void (*handler)(int) = SIG_DFL;
  void Apply() {
    handler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  void Lift() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
  }
};

void WorldFaultsSetWritable(const fs::path& data, bool writable) {
  const fs::perms perms = writable ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec
                                   : fs::perms::owner_read | fs::perms::owner_exec;
  fs::permissions(data, perms);
  for (const auto& entry : fs::recursive_directory_iterator(data))
    if (entry.is_directory()) fs::permissions(entry.path(), perms);
}

std::vector<WorldFault> WorldFaultCases(WorldFaultsSizeLimit& limit) {
  return {
      {"a full disk", [&](const fs::path&) { limit.Apply(); }, [&](const fs::path&) { limit.Lift(); }},
      // Folder permissions do not stop the superuser (a CI machine may run as it): there the
      // file layer fails each write as a read-only file system does.
      {"a read-only folder",
       [](const fs::path& data) {
         if (geteuid() == 0) engine::InjectWriteFailure(EROFS);
         else WorldFaultsSetWritable(data, false);
       },
       [](const fs::path& data) {
         if (geteuid() == 0) engine::InjectWriteFailure(0);
         else WorldFaultsSetWritable(data, true);
       }},
  };
}

yolkrise::app::LaunchOptions WorldFaultsAutoplay(const fs::path& data, int levels) {
  yolkrise::app::LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.levels = levels;
  options.seed = 3;
  options.dataDir = data;
  return options;
}

std::optional<yolkrise::SaveFile> WorldFaultsSave(const fs::path& file) {
  const auto text = engine::ReadWholeFile(file);
  if (!text) return std::nullopt;
  return yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*text);
}

// One game per fault: a game keeps its paths in statics, which are reset between tests.
class WorldFaults : public ::testing::TestWithParam<int> {};

// Level 1 is played with a working folder, level 2 while the fault lasts, level 3 after it.
TEST_P(WorldFaults, TheGameSaysSoOncePlaysOnKeepsTheOldSaveAndWritesAgainAfterwards) {
  WorldFaultsSizeLimit limit;
  {
    const WorldFault fault = WorldFaultCases(limit).at(static_cast<std::size_t>(GetParam()));
    SCOPED_TRACE(fault.name);
    engine::LogCapture log;
    const yolkrise::testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path main = data / "PersistentData" / "YOLKRISE_SAVE_FILE";
    const fs::path backup = data / "PersistentData" / "YOLKRISE_SAVE_FILE.bak";
    std::optional<std::string> mainBefore, backupBefore, settingsBefore;
    std::size_t faultStart = 0;
    std::vector<engine::LogCapture::Line> duringFault;
    int ended = 0;
    yolkrise::app::AutoplayHooks hooks;
    hooks.onLevel = [&](const yolkrise::AutoplayLevelResult&) {
      ++ended;
      if (ended == 1) {
        mainBefore = engine::ReadWholeFile(main);
        backupBefore = engine::ReadWholeFile(backup);
        settingsBefore = engine::ReadWholeFile(data / "settings.json");
        faultStart = log.Lines().size();
        fault.apply(data);
      } else if (ended == 2) {
        fault.lift(data);
        const auto lines = log.Lines();
        duringFault.assign(lines.begin() + static_cast<std::ptrdiff_t>(faultStart), lines.end());
        // Nothing saved before the fault was touched by it.
        EXPECT_EQ(engine::ReadWholeFile(main), mainBefore);
        EXPECT_EQ(engine::ReadWholeFile(backup), backupBefore);
        EXPECT_EQ(engine::ReadWholeFile(data / "settings.json"), settingsBefore);
      }
    };
    const auto report = yolkrise::app::RunAutoplay(WorldFaultsAutoplay(data, 3), hooks).report;
    if (ended == 1) fault.lift(data);  // the run stopped early: the folder is the test's to remove

    ASSERT_EQ(report.levels.size(), 3u) << yolkrise::FormatSummary(report);
    for (const auto& level : report.levels)
      EXPECT_EQ(level.outcome, yolkrise::AutoplayOutcome::Won) << yolkrise::FormatLevelLine(level);
    ASSERT_TRUE(mainBefore) << "no save before the fault";
    ASSERT_TRUE(WorldFaultsSave(main)) << "no save after the fault";

    // Told once, however many writes failed in the level: the first failure and its own line.
    int told = 0;
    int serious = 0;
    std::string shown;
    for (const auto& line : duringFault) {
      told += line.text.find(kWorldFaultsToldLine) != std::string::npos;
      if (line.level >= engine::LogLevel::Warning) {
        ++serious;
        shown += line.text + "\n";
      }
    }
    EXPECT_EQ(told, 1) << shown;
    EXPECT_LE(serious, 4) << shown;

    // Writing went on after the fault: the save holds the third level's progress.
    const auto before = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(*mainBefore);
    const auto after = WorldFaultsSave(main);
    ASSERT_TRUE(before && after);
    EXPECT_GT(after->LevelProgressionData.TotalLevelsFinished, before->LevelProgressionData.TotalLevelsFinished);
    EXPECT_EQ(WorldFaultsSave(backup).has_value(), true);
    EXPECT_TRUE(log.Contains("Files can be written again"));
  }
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, WorldFaults, ::testing::Values(0, 1));

// A data folder that is a file (the platform's data home taken by a file): the game says so,
// plays, and leaves the file as it was.
TEST(WorldFaultsFolder, ADataFolderThatIsAFileIsToldOnceAndTheGamePlaysWithoutIt) {
  engine::LogCapture log;
  const yolkrise::testing::TempDir dir;
  const fs::path file = dir.Path() / "data";
  ASSERT_TRUE(engine::WriteFileAtomically(file, "a file of the player's"));
  const auto report = yolkrise::app::RunAutoplay(WorldFaultsAutoplay(file, 1)).report;
  ASSERT_EQ(report.levels.size(), 1u) << yolkrise::FormatSummary(report);
  EXPECT_EQ(report.levels[0].outcome, yolkrise::AutoplayOutcome::Won);
  EXPECT_EQ(engine::ReadWholeFile(file), "a file of the player's");
  EXPECT_TRUE(log.Contains("cannot be created"));
  EXPECT_EQ(log.Count(kWorldFaultsToldLine), 1);
  std::string shown;
  int serious = 0;
  for (const auto& line : log.Lines())
    if (line.level >= engine::LogLevel::Warning) {
      ++serious;
      shown += line.text + "\n";
    }
  EXPECT_LE(serious, 5) << shown;
}

}  // namespace
