// The built game against the stand-in backend: the served configuration is merged and kept in
// the cache, and the next start without a backend begins on it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/file_io.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Starts the built game twice on one data folder and follows a served configuration from the
// backend's reply into the cache file and on into the second start. The first run happens while
// the backend lives, and its requests are counted before the backend goes. The cache is then read
// as JSON, and the second run's log has to name the flight it began on. Both runs go through one
// helper that returns the exit code with the captured output.
struct RemoteConfigurationRun {
  int exitCode;
  std::string output;
};

RemoteConfigurationRun RunHeadlessWithData(const fs::path& data, const fs::path& output) {
  // The single quotes keep paths with spaces whole in the shell, and 2>&1 puts the error stream in
  // the same log the test searches.
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --frames 600 --data-dir '" +
                              data.string() + "' > '" + output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // An end other than a normal exit becomes -1, so it cannot pass for exit code 0; a log that
  // cannot be read gives an empty output.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadWholeFile(output).value_or("")};
}

TEST(RemoteConfigurationRun, TheServedConfigurationIsCachedAndTheNextStartWithoutBackendBeginsOnIt) {
  const yolkrise::testing::TempDir dir;
  const fs::path data = dir.Path() / "data";
  {
    // The inner block ends the backend's life before the second start, while the settings it wrote
    // stay in the data folder.
    yolkrise::testing::StandInBackend backend;
    backend.SetFlightsReply(
        "flight=7;;;\n"
        "dataType=GameConfig;;;dataValue=key=ShareMinBestScore;value=321;;;end\n"
        "dataType=GameConfig;;;dataValue=key=CommunityPageURL;value=https://yolkrise.example/served;;;end\n",
        "served-1");
    backend.Start();
    backend.WriteSettings(data);
    const RemoteConfigurationRun first = RunHeadlessWithData(data, dir.Path() / "first.log");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(backend.RequestCount(yolkrise::testing::StandInBackend::kFlightsPath), 1u) << first.output;
    EXPECT_EQ(backend.RequestCount(yolkrise::testing::StandInBackend::kLocationPath), 1u) << first.output;
    for (const auto& request : backend.Requests()) EXPECT_TRUE(request.hashAccepted) << request.path;
  }
  const auto cached = engine::serialization::ParseJson(engine::ReadWholeFile(data / "baboy").value_or(""));
  ASSERT_TRUE(cached && cached->is_object()) << "no configuration cache";
  // The fallbacks 0 and "" differ from the expected values, so a missing field fails here too.
  EXPECT_EQ(cached->value("FlightVersion", 0), 7);
  EXPECT_EQ(cached->value("LastUpdateHash", ""), "served-1");
  ASSERT_TRUE(cached->contains("GameConfig"));
  // The reply carries value=321 as text, and the cache is expected to hold it as the number 321
  // under its dataType.
  EXPECT_EQ((*cached)["GameConfig"].value("ShareMinBestScore", 0), 321);
  EXPECT_EQ((*cached)["GameConfig"].value("CommunityPageURL", ""), "https://yolkrise.example/served");

  // The stand-in is gone: the start reads the cache, and nothing deletes it.
  const RemoteConfigurationRun second = RunHeadlessWithData(data, dir.Path() / "second.log");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // Exit code 0 alone would not show where the configuration came from; this log line does.
  EXPECT_NE(second.output.find("The configuration starts on the cached delivery of flight 7"), std::string::npos)
      << second.output;
  EXPECT_TRUE(fs::exists(data / "baboy"));
}

}  // namespace
