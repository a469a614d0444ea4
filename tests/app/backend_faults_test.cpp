// The whole game against a backend that fails: down, so slow that no reply comes while a level
// is played, answering 500s, answering garbage, or cutting its reply off. Every online feature
// the game asks at start-up meets the fault (server time, flights, app-update flights, the
// promotions' flights, location, credits, the leaderboard, the queued analytics uploads). The
// level is played all the same, each feature asks as often as its rule says and no more, no
// fault is taken for data, and the queued items wait on disk until the next start with a
// working backend sends each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay_run.hpp"
#include "core/facades/time_utility.hpp"
#include "engine/io/file_io.hpp"
#include "engine/loop/world.hpp"
#include "services/online/backend/backend_settings.hpp"
#include "engine/net/web_request_system.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/stand_in_leaderboard.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using yolkrise::testing::StandInBackend;
using yolkrise::testing::StandInLeaderboard;

struct BackendFault {
  const char* name;
  bool down = false;                        // nothing listens at the backend's address
  std::optional<StandInBackend::Scripted> reply;  // else every request is answered so
  bool uploadSucceeds = false;              // a log upload counts it as accepted (no error)
};

const std::vector<BackendFault>& BackendFaultCases() {
  static const std::vector<BackendFault> cases = {
      {"down", true, std::nullopt, false},
      {"slow", false, StandInBackend::Scripted{200, "", true, false}, false},
      {"500", false, StandInBackend::Scripted{500, "<html>Internal Server Error</html>", false, false}, false},
      // Not an error line, not JSON, no flights line: the uploads take it as accepted.
      {"garbage", false, StandInBackend::Scripted{200, std::string("\x01\xff{[<html>;;;=\n=;;;\0x", 22), false, false}, true},
      {"cut", false, StandInBackend::Scripted{200, "", false, true}, false},
  };
  return cases;
}

// The features asked once per start, whatever the answer.
const std::vector<std::string>& BackendFaultsAskedOnce() {
  static const std::vector<std::string> paths = {StandInBackend::kLocationPath, StandInLeaderboard::kDailyPath};
  return paths;
}

// The features asked at start-up and again at each return to the game, whatever the answer.
const std::vector<std::string>& BackendFaultsAskedAtResume() {
  static const std::vector<std::string> paths = {
      StandInBackend::kFlightsPath,
      StandInBackend::kAppUpdateFlightsPath,
      StandInBackend::kCrossPromoPath,
      StandInBackend::kCreditsPath,
  };
  return paths;
}

std::set<std::string> BackendFaultsQueued(const fs::path& data) {
  std::set<std::string> files;
  for (const char* folder : {"vrLogs", "Errors", "Crashes"}) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data / folder, ec))
      if (entry.path().extension() == ".log") files.insert(std::string(folder) + "/" + entry.path().filename().string());
  }
  return files;
}

std::size_t BackendFaultsCount(const std::vector<StandInBackend::Received>& requests, const std::string& path,
                               std::optional<bool> faulted = std::nullopt) {
  return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const auto& r) {
    return r.path == path && (!faulted || r.faulted == *faulted);
  }));
}

class BackendFaults : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BackendFaults, TheLevelIsPlayedNothingIsTakenForDataAndTheQueuedItemsGoUpOnceTheBackendWorks) {
  const BackendFault& fault = BackendFaultCases().at(GetParam());
  SCOPED_TRACE(fault.name);
  const yolkrise::testing::TempDir data;
  auto backend = std::make_unique<StandInBackend>();
  StandInLeaderboard leaderboard(*backend);
  backend->Start();
  backend->WriteSettings(data.Path());
  if (fault.down) backend.reset();  // its port is closed from here on
  else backend->FailEveryRequest(fault.reply);

  yolkrise::app::LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.levels = 1;
  options.seed = 3;
  options.dataDir = data.Path();
  yolkrise::app::AutoplayHooks hooks;
  long frames = 0;
  bool timeTaken = false;
  hooks.afterFrame = [&](engine::World& world) {
    ++frames;
    // The player leaves the game for a moment and comes back, in the middle of the level.
    if (frames == 240) {
      world.SendApplicationPause(true);
      world.SendApplicationPause(false);
    }
    timeTaken = timeTaken || yolkrise::TimeUtility::IsServerTimeAvailable();
    // Every answer that comes is heard in the next frame, so the counts below are the rules'
    // own; a held reply never comes while the level is played.
    auto* web = world.GetSystem<engine::WebRequestSystem>();
    if (web && !(fault.reply && fault.reply->hold)) web->WaitForTransfers();
  };
  const auto report = yolkrise::app::RunAutoplay(options, hooks).report;

  ASSERT_EQ(report.levels.size(), 1u) << yolkrise::FormatSummary(report);
  EXPECT_EQ(report.levels[0].outcome, yolkrise::AutoplayOutcome::Won) << yolkrise::FormatLevelLine(report.levels[0]);
  EXPECT_FALSE(timeTaken) << "a failed reply was taken for the server's time";
  // No cache is written from a failed or unreadable reply.
  for (const char* cache : {"baboy", "VrAppUpdate", "CrossPromo"}) EXPECT_FALSE(fs::exists(data.Path() / cache)) << cache;
  const std::set<std::string> queued = BackendFaultsQueued(data.Path());

  if (backend) {
    const bool held = fault.reply->hold;
    // Held requests may still be on their way to the stand-in when the level ends; each
    // endpoint's comes at once, whatever the others wait for (well before any timeout).
    if (held) {
      std::vector<std::string> paths = BackendFaultsAskedOnce();
      paths.insert(paths.end(), BackendFaultsAskedAtResume().begin(), BackendFaultsAskedAtResume().end());
      paths.push_back(StandInBackend::kServerTimePath);
      paths.push_back(StandInBackend::kAnalyticsLogPath);
      for (const std::string& path : paths) EXPECT_TRUE(backend->WaitForRequests(path, 1, std::chrono::seconds(4))) << path;
    }
    const auto requests = backend->Requests();
    for (const std::string& path : BackendFaultsAskedOnce()) EXPECT_EQ(BackendFaultsCount(requests, path), 1u) << path;
    // A request still on its way takes the place of the one the return would make.
    for (const std::string& path : BackendFaultsAskedAtResume())
      EXPECT_EQ(BackendFaultsCount(requests, path), held ? 1u : 2u) << path;
    // Asked at start-up, at each pause and every ten seconds until it is known; one request
    // at a time.
    const long seconds = frames / 60;
    const std::size_t timeAsks = BackendFaultsCount(requests, StandInBackend::kServerTimePath);
    EXPECT_GE(timeAsks, held ? 1u : 2u);
    EXPECT_LE(timeAsks, held ? 1u : static_cast<std::size_t>(3 + seconds / 10)) << seconds << " s played";
    // The uploads: one at a time, the oldest first; a failure stops them until the next item.
    const std::size_t uploads = BackendFaultsCount(requests, StandInBackend::kAnalyticsLogPath);
    if (held) {
      EXPECT_EQ(uploads, 1u);
    } else if (fault.uploadSucceeds) {
      EXPECT_TRUE(queued.empty()) << queued.size() << " items left";
    } else {
      EXPECT_LE(uploads, queued.size());
    }
    EXPECT_GE(uploads, 1u);
  }
  if (!fault.uploadSucceeds) {
    ASSERT_FALSE(queued.empty()) << "a level queues analytics items";
  }

  // The next start with a working backend sends every item left, each once.
  if (!backend) {
    backend = std::make_unique<StandInBackend>();
    backend->Start();
    backend->WriteSettings(data.Path());
  }
  backend->FailEveryRequest(std::nullopt);
  backend->Release();
  vantrel::BackendSettings::Reset();  // a new start reads its deployment settings again
  const std::size_t before = backend->Requests().size();
  {
    yolkrise::testing::GameSession game({}, data.Path());
    const auto sent = [&] {
      const std::set<std::string> now = BackendFaultsQueued(data.Path());
      return yolkrise::TimeUtility::IsServerTimeAvailable() &&
             std::none_of(queued.begin(), queued.end(), [&](const std::string& file) { return now.count(file) > 0; });
    };
    EXPECT_TRUE(game.StepUntilTransfersAnswer(sent, 1200));
    game.World().GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
    game.Step();
    EXPECT_TRUE(yolkrise::TimeUtility::IsServerTimeAvailable());
  }
  const auto all = backend->Requests();
  const std::vector<StandInBackend::Received> later(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  // Each accepted upload deletes its own item only: as many went up as were left, and no
  // accepted form came twice.
  std::multiset<std::string> accepted;
  for (const auto& request : fault.uploadSucceeds ? all : later) {
    if (request.path != StandInBackend::kAnalyticsLogPath || (request.faulted && !fault.uploadSucceeds)) continue;
    EXPECT_TRUE(request.hashAccepted);
    for (const auto& [item, value] : request.form)
      if (item == "log") accepted.insert(value);
  }
  EXPECT_GE(accepted.size(), queued.size());
  for (const std::string& text : accepted) EXPECT_EQ(accepted.count(text), 1u) << text;
}

// A backend slower than the game waits: with a timeout of one second in the deployment
// settings, every start-up request fails when it runs out; the frames go on meanwhile, only
// the server time asks again (ten seconds on), and the queued items stay on disk.
TEST(BackendFaultsTimeout, ARequestThatOutlivesItsTimeoutFailsAndOnlyTheServerTimeAsksAgain) {
  const yolkrise::testing::TempDir data;
  StandInBackend backend;
  StandInLeaderboard leaderboard(backend);
  backend.Start();
  backend.WriteSettings(data.Path());
  auto settings = nlohmann::json::parse(engine::ReadWholeFile(data.Path() / "backend.json").value_or("{}"));
  settings["Timeout"] = 1;
  ASSERT_TRUE(engine::WriteFileAtomically(data.Path() / "backend.json", settings.dump()));
  backend.FailEveryRequest(StandInBackend::Scripted{200, "", true, false});

  yolkrise::testing::GameSession game({}, data.Path());
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // Each frame first waits for the transfers under way, so every timeout is heard.
  game.StepUntilTransfersAnswer([] { return false; }, 12 * 60);
  EXPECT_FALSE(yolkrise::TimeUtility::IsServerTimeAvailable());
  const auto requests = backend.Requests();
  for (const auto* paths : {&BackendFaultsAskedOnce(), &BackendFaultsAskedAtResume()})
    for (const std::string& path : *paths) EXPECT_EQ(BackendFaultsCount(requests, path), 1u) << path;
  const std::size_t timeAsks = BackendFaultsCount(requests, StandInBackend::kServerTimePath);
  EXPECT_GE(timeAsks, 2u);
  EXPECT_LE(timeAsks, 3u);
  const std::set<std::string> queued = BackendFaultsQueued(data.Path());
  EXPECT_FALSE(queued.empty());
  EXPECT_LE(BackendFaultsCount(requests, StandInBackend::kAnalyticsLogPath), queued.size());
  EXPECT_GE(game.log.Count("Timeout was reached") + game.log.Count("timed out"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, BackendFaults, ::testing::Range<std::size_t>(0, BackendFaultCases().size()),
                         [](const auto& info) { return std::string(BackendFaultCases().at(info.param).name); });

}  // namespace
