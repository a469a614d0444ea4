// The built game against the stand-in backend serving a running live event in its flights: the
// event's configuration arrives, the server time makes it current, its shipped content loads,
// and the event plays for its skins ("ADDED" names each); a second start in the same folder
// runs the same event on the progress it saved.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/file_io.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

struct LiveEventRun {
  int exitCode;
  std::string output;
};

LiveEventRun LiveEventRunHeadless(const fs::path& data, const fs::path& output) {
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --frames 300 --data-dir '" +
                              data.string() + "' > '" + output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadWholeFile(output).value_or("")};
}

// The harvest event from a day ago for two weeks, as the flights deliver it: one record, every
// value a text.
std::string LiveEventFlights(std::int64_t now) {
  const std::string content =
      R"({"ThemeID": "LiveEventHarvest", "Missions": [{"MissionDetailConfig": {"Identifier": "1", "MissionType": 7, )"
      R"("MissionRequirement": 3}, "RewardDetailConfig": {"RewardType": 2, "RewardValue": "player.robot"}}]})";
  return "flight=3;;;\n"
         "dataType=LiveEvents;;;dataValue=ID=21;LoggingID=harvest;Name=liveevent.harvest.name;Enabled=true;StartDate=" +
         std::to_string(now - 86400) + ";EndDate=" + std::to_string(now + 13 * 86400) +
         ";AssetBundleType=2;AssetBundle=liveevent_harvest;Content=" + content + ";;;end\n";
}

TEST(LiveEventRun, AServedRunningEventLoadsAndPlaysForItsSkinsAndASecondRunKeepsIt) {
  constexpr std::int64_t kNow = 1798761600;  // 2027-01-01 00:00 UTC
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  yolkrise::testing::StandInBackend backend;
  backend.SetTime(kNow);
  backend.SetFlightsReply(LiveEventFlights(kNow), "event-1");
  backend.Start();
  backend.WriteSettings(data);
  const std::string added = "-=-=-=-=->>> ADDED player.robot to Live EVent Skin Unlock Rules!";
  const LiveEventRun first = LiveEventRunHeadless(data, dir.Path() / "first.log");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find(added), std::string::npos) << first.output;
  EXPECT_EQ(first.output.find("missing asset"), std::string::npos) << first.output;

  const LiveEventRun second = LiveEventRunHeadless(data, dir.Path() / "second.log");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find(added), std::string::npos) << second.output;
}

}  // namespace
