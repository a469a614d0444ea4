// The maker's analytics events of a real headless play: kept as files while there is no
// backend, and uploaded by the next run against the stand-in, each one once.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

bool MakerLogsAutoplay(const fs::path& folder, int levels = 1) {
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --autoplay --levels " +
                              std::to_string(levels) + " --data-dir '" +
                              (folder / "data").string() + "' >> '" + (folder / "run.log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::set<std::string> MakerLogFiles(const fs::path& folder) {
  std::set<std::string> names;
  if (fs::exists(folder / "data" / "vrLogs"))
    for (const auto& entry : fs::directory_iterator(folder / "data" / "vrLogs")) names.insert(entry.path().filename().string());
  return names;
}

// The log text one file's event goes up with, as the backend documentation gives it.
std::string MakerLogText(const fs::path& file) {
  std::ifstream in(file);
  const auto item = nlohmann::ordered_json::parse(in);
  std::string text = "event_category=" + item["Category"].get<std::string>() + ";;;event_name=" + item["Name"].get<std::string>();
  const auto data = nlohmann::ordered_json::parse(item["EventData"].get<std::string>());
  for (const auto& [key, value] : data.items()) {
    std::string shown;
    if (value.is_string()) shown = value.get<std::string>();
    else if (value.is_boolean()) shown = value.get<bool>() ? "True" : "False";
    else if (value.is_number_float()) {
      char number[40];
      std::snprintf(number, sizeof number, "%g", value.get<double>());
      shown = number;
    } else shown = value.dump();
    text += ";;;" + key + "=" + shown;
  }
  return text;
}

TEST(AutoplayMakerLogs, EventsWaitAsFilesWithoutABackendAndTheNextRunUploadsEachOnce) {
  const yolkrise::testing::TempDir dir;
  ASSERT_TRUE(MakerLogsAutoplay(dir.Path()));
  const std::set<std::string> offline = MakerLogFiles(dir.Path());
  ASSERT_FALSE(offline.empty());
  std::multiset<std::string> expected;
  for (const std::string& name : offline) {
    EXPECT_EQ(fs::path(name).extension(), ".log") << name;
    expected.insert(MakerLogText(dir.Path() / "data" / "vrLogs" / name));
  }

  yolkrise::testing::StandInBackend backend;
  backend.Start();
  backend.WriteSettings(dir.Path() / "data");
  // Items go up one at a time while the game plays, and a headless level may end before the
  // last reply on a busy machine: later runs go on with what is left, never sending one twice.
  const auto left = [&] {
    int count = 0;
    for (const std::string& name : offline) count += MakerLogFiles(dir.Path()).count(name) ? 1 : 0;
    return count;
  };
  for (int run = 0; run < 5 && (run == 0 || left() > 0); ++run) ASSERT_TRUE(MakerLogsAutoplay(dir.Path()));

  for (const std::string& name : offline) EXPECT_FALSE(MakerLogFiles(dir.Path()).count(name)) << name << " went up";
  std::multiset<std::string> received;
  for (const auto& request : backend.Requests()) {
    if (request.path != yolkrise::testing::StandInBackend::kAnalyticsLogPath) continue;
    EXPECT_TRUE(request.hashAccepted);
    for (const auto& [item, value] : request.form)
      if (item == "log") received.insert(value);
  }
  // Each event of the first run arrived, and only once (its start time tells it from the
  // second run's own).
  for (const std::string& text : std::set<std::string>(expected.begin(), expected.end()))
    EXPECT_EQ(received.count(text), expected.count(text)) << text;
}

// A finished level is sent to the maker's backend, Localytics and Firebase (Localytics only
// where its country switch allows): each network of the mask that takes it has one line of it
// per finished game in the events file, and no other network has any.
TEST(AutoplayMakerLogs, EveryNetworkOfTheLevelEndsMaskHasOneLineOfEachFinishedGame) {
  const yolkrise::testing::TempDir dir;
  ASSERT_TRUE(MakerLogsAutoplay(dir.Path(), 2));
  std::map<std::string, int> lines;
  std::ifstream in(dir.Path() / "data" / "analytics_events.jsonl");
  for (std::string text; std::getline(in, text);) {
    const auto line = nlohmann::json::parse(text);
    if (line.value("name", "") == "Game_Complete") ++lines[line["network"].get<std::string>()];
  }
  ASSERT_TRUE(lines.count("VrSessionLog"));
  for (const auto& [network, count] : lines) {
    EXPECT_TRUE(network == "VrSessionLog" || network == "Localytics" || network == "Firebase") << network;
    EXPECT_EQ(count, lines["VrSessionLog"]) << network;
  }
  EXPECT_EQ(lines["Firebase"], lines["VrSessionLog"]);
}

}  // namespace
