/*
 * Checks what the recorder leaves in its file and in memory. The tests record events, dimensions
 * or switches and read the file back, parsing each line as a JSON value of its own. The later
 * tests get in the way of the write: a file already full, an older copy that cannot be replaced, a
 * symbolic link under the file's name, a missing folder. Where writing fails, the test expects a
 * single error in the log, and the lines kept in memory are what remains.
 */
#include "engine/analytics/analytics_event_recorder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::AnalyticsAttributes;
using engine::AnalyticsEventRecorder;
using Json = AnalyticsEventRecorder::Json;

class AnalyticsEventRecorderTest : public ::testing::Test {
 protected:
  // The recorder is built with the fixture, before SetUp runs, so the tests count on it looking up
  // the data path when it records, not when it is constructed.
  void SetUp() override { engine::Paths::SetPersistentDataPath(dir.Path()); }

  // A missing file gives an empty list, since the first getline fails. A line that is not complete
  // JSON makes parse throw, which fails the test.
  std::vector<Json> FileLines() const {
    std::vector<Json> lines;
    std::ifstream file(dir.Path() / AnalyticsEventRecorder::kFileName);
    for (std::string line; std::getline(file, line);) lines.push_back(Json::parse(line));
    return lines;
  }

  yolkrise::testing::TempDir dir;
  AnalyticsEventRecorder recorder;
};

TEST_F(AnalyticsEventRecorderTest, AnEventIsOneLineWhoseValuesKeepTheirKinds) {
  AnalyticsAttributes data;
  data.Set("level_id", std::int32_t{3});
  data.Set("fps", std::int64_t{-1});
  data.Set("time_sec", 2.2f);
  data.Set("value", 1500.0);
  data.Set("victory", true);
  // The line break must be escaped in the file. Written raw it would split the event over two
  // lines, and FileLines could parse neither.
  data.Set("skin_id", "a \"quoted\"\nkey");
  recorder.RecordEvent("Firebase", "Game_Complete", "Gameplay", data, 0.0);

  const auto lines = FileLines();
  ASSERT_EQ(lines.size(), 1u);
  const Json& line = lines[0];
  EXPECT_EQ(line["network"], "Firebase");
  EXPECT_EQ(line["name"], "Game_Complete");
  EXPECT_EQ(line["category"], "Gameplay");
  EXPECT_TRUE(line["data"]["level_id"].is_number_integer());
  EXPECT_EQ(line["data"]["fps"], -1);
  // Simply widened to double, 2.2f is about 2.2000000477 and would not equal 2.2. The check holds
  // only if the number goes through the float's short decimal text.
  EXPECT_EQ(line["data"]["time_sec"].get<double>(), 2.2);  // the float's shortest form
  EXPECT_TRUE(line["data"]["victory"].is_boolean());
  EXPECT_EQ(line["data"]["skin_id"], "a \"quoted\"\nkey");
  // With 0.0 as the last argument the key is absent, not written as zero.
  EXPECT_FALSE(line.contains("customer_value"));
  EXPECT_EQ(recorder.Lines().back(), line);
}

TEST_F(AnalyticsEventRecorderTest, TextThatIsNoUtf8IsWrittenWithReplacementsNotRefused) {
  AnalyticsAttributes data;
  // The bytes FF and FE occur nowhere in valid UTF-8. Each becomes its own U+FFFD, which is EF BF
  // BD in UTF-8, so two bad bytes turn into six.
  data.Set("video_id", std::string("clip\xff\xfe"));
  recorder.RecordEvent("Tenjin", "Community_Video_Watched", "Live_Event", data, 0.0);
  const auto lines = FileLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["data"]["video_id"], "clip\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(AnalyticsEventRecorderTest, DimensionsAndSwitchesAreLinesToo) {
  recorder.RecordDimension("Tenjin", 6, "unknown");
  recorder.RecordSwitch("Localytics", "logging_enabled", false);
  const auto lines = FileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (Json{{"network", "Tenjin"}, {"dimension", 6}, {"value", "unknown"}}));
  EXPECT_EQ(lines[1], (Json{{"network", "Localytics"}, {"switch", "logging_enabled"}, {"value", false}}));
}

TEST_F(AnalyticsEventRecorderTest, AFullFileMovesToItsOlderCopyAndANewOneBegins) {
  const auto path = dir.Path() / AnalyticsEventRecorder::kFileName;
  std::filesystem::path older = path;
  // The += operator adds to the file name itself; the / operator would name an entry in a folder.
  older += ".1";
  // An older copy is already there, so the move has to replace it, not merely find a free name.
  ASSERT_TRUE(engine::WriteFileAtomically(older, "stale\n"));
  // Exactly kRotateBytes already counts as full. The filler is not JSON, so a record appended to
  // it would make FileLines throw.
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string(AnalyticsEventRecorder::kRotateBytes, 'x')));

  recorder.RecordDimension("Firebase", 0, "7");

  EXPECT_EQ(std::filesystem::file_size(older), AnalyticsEventRecorder::kRotateBytes);
  ASSERT_EQ(FileLines().size(), 1u);
  EXPECT_EQ(FileLines()[0]["value"], "7");
}

// A full file whose older copy cannot be replaced (a folder is in its place) grows no further:
// the events stay in memory, and the failure is logged once.
TEST_F(AnalyticsEventRecorderTest, AFullFileThatCannotBeMovedAsideStopsGrowing) {
  const auto path = dir.Path() / AnalyticsEventRecorder::kFileName;
  std::filesystem::path older = path;
  older += ".1";
  // A folder with something in it can be neither overwritten by renaming a file onto it nor
  // removed as if it were empty.
  std::filesystem::create_directories(older / "inside");
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string(AnalyticsEventRecorder::kRotateBytes, 'x')));
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) recorder.RecordDimension("Firebase", 0, std::to_string(i));
  EXPECT_EQ(std::filesystem::file_size(path), AnalyticsEventRecorder::kRotateBytes);
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
  EXPECT_EQ(recorder.Lines().size(), 3u);
}

// A link planted under the file's name is not written through.
TEST_F(AnalyticsEventRecorderTest, ALinkInPlaceOfTheFileIsNotAppendedThrough) {
  const auto outside = dir.Path() / "outside";
  ASSERT_TRUE(engine::WriteFileAtomically(outside, "kept"));
  std::filesystem::create_symlink(outside, dir.Path() / AnalyticsEventRecorder::kFileName);
  engine::LogCapture log;
  recorder.RecordDimension("Firebase", 0, "1");
  EXPECT_EQ(engine::ReadWholeFile(outside), "kept");
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
}

TEST_F(AnalyticsEventRecorderTest, AFailingWriteIsLoggedOnceAndTheLinesStayInMemory) {
  // The parent folder does not exist either, so opening the file for writing fails on both
  // records.
  engine::Paths::SetPersistentDataPath(dir.Path() / "missing" / "folder");
  engine::LogCapture log;
  recorder.RecordDimension("Firebase", 0, "1");
  recorder.RecordDimension("Firebase", 0, "2");
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
  EXPECT_EQ(recorder.Lines().size(), 2u);
}

}  // namespace
