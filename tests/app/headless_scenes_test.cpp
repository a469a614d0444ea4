/*
 * Calls the game's command-line entry inside the test process, with arguments for a headless run
 * over a temporary data folder, and checks the exit code, the log, the printed text and the saved
 * picture. The tests go through one helper, which captures standard output during the run and
 * afterwards puts back the process-wide state, so that one test's run does not colour the next. A
 * log capture has to exist before the run starts, as it is asked for its counts once the run is
 * over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/launch_options.hpp"
#include "core/logging/log_utility.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// Runs the executable's entry with the arguments; answers the exit code and what it printed.
int RunWith(std::vector<std::string> args, std::string* printed = nullptr) {
  // The pointers lead into the strings of `args`, which is the function's own copy, so they stay
  // good until the run returns.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStdout();
  const int code = yolkrise::app::RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
  const std::string out = ::testing::internal::GetCapturedStdout();
  // The output is taken back in any case, which ends the capture; a caller that passes no string
  // just does not get to see it.
  if (printed) *printed = out;
  // Done here and not in the tests, so that a failed check in a test cannot skip it. The log
  // switch matters to later tests because a run can leave it off.
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  vantrel::threading::GlobalDispatcher::Reset();
  engine::Paths::Reset();
  return code;
}

TEST(HeadlessScenes, StartUpRunsEveryManagerAndOpensTheGameScene) {
  const yolkrise::testing::TempDir data;
  engine::LogCapture capture;
  std::string printed;
  // Sixty frames have to be enough to get from the start scene through the managers' start-up to
  // the game scene.
  EXPECT_EQ(RunWith({"yolkrise", "--headless", "--frames", "60", "--data-dir", data.Path().string()}, &printed), 0);
  EXPECT_NE(printed.find("scene GameScene"), std::string::npos) << printed;
  // A count of exactly one catches a manager that starts twice as well as one that does not start
  // at all.
  for (const char* line : {"Initialise: Persistence (PersistenceManagerComponent)",
                           "Initialise: LevelDatabase (LevelInfoDatabaseManagerComponent)",
                           "Initialise: LevelProgression (LevelProgressionManagerComponent)",
                           "Initialise: WorldPacks (WorldPackManagerComponent)",
                           "Initialise: BulletPool (BulletPoolManagerComponent)",
                           "Initialise: TerrainDestructionPool (TerrainDestructionPoolManagerComponent)"})
    EXPECT_EQ(capture.Count(line), 1) << line;
  // Covers warnings and everything above them, so shipped data that loads with a complaint fails
  // the test even though the run exits with 0.
  EXPECT_EQ(capture.CountAtLeast(engine::LogLevel::Warning), 0);
}

TEST(HeadlessScenes, SavesTheLastFrameAsAScreenshot) {
  const yolkrise::testing::TempDir data;
  const auto shot = data.Path() / "shot.png";
  EXPECT_EQ(RunWith({"yolkrise", "--headless", "--frames", "5", "--data-dir", data.Path().string(), "--screenshot",
                     shot.string()}),
            0);
  // Loading the file back shows that it is a whole, readable PNG; its size is that of the frame.
  const auto image = yolkrise::testing::PngImage::Load(shot);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->Width(), 1280);
  EXPECT_EQ(image->Height(), 720);
}

TEST(HeadlessScenes, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const yolkrise::testing::TempDir data;
  engine::LogCapture capture;
  // Two folder levels are missing, and the run is expected to report this instead of creating
  // them.
  const auto shot = data.Path() / "missing" / "folder" / "shot.png";
  EXPECT_EQ(RunWith({"yolkrise", "--headless", "--frames", "2", "--data-dir", data.Path().string(), "--screenshot",
                     shot.string()}),
            1);
  // The exit code alone would not tell a player why the run failed, so an error has to be logged
  // too.
  EXPECT_GE(capture.CountAtLeast(engine::LogLevel::Error), 1);
}

}  // namespace
