// The whole game against a backend that fails: down, so slow that no reply comes while a level
// is played, answering 500s, answering garbage, or cutting its reply off. Every online feature
// the game asks at start-up meets the fault (server time, flights, app-update flights, the
// promotions' flights, location, credits, the leaderboard, the queued analytics uploads), and so
// do the ones a player's moves start: the device-token registration and a score submission.
// The level is played all the same, each feature asks as often as its rule says and no more, no
// fault is taken for data, and the queued items wait on disk until the next start with a
// working backend sends each of them, and registers the device token again. The promotion
// files meet each fault too, while the promotions' flights answer: nothing is left in place of
// a file that did not come whole, and a later start fetches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay_run.hpp"
#include "core/facades/leaderboard_service.hpp"
#include "core/facades/time_utility.hpp"
#include "engine/io/file_io.hpp"
#include "engine/loop/world.hpp"
#include "services/online/backend/backend_settings.hpp"
#include "services/online/backend/lanternhub_api_manager_component.hpp"
#include "services/online/crosspromo/app_install_checker.hpp"
#include "services/online/crosspromo/cross_promo_download_manager.hpp"
#include "services/online/crosspromo/cross_promo_service.hpp"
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

// Asked once for each time the player's moves start them, never again on a failure: a
// registration of the device token (the next launch or return to the game registers again),
// and a score submission (a failed one does not count as the day's best, so a later game's
// score may be sent).
const std::vector<std::string>& BackendFaultsAskedPerMove() {
  static const std::vector<std::string> paths = {StandInBackend::kDeviceTokenPath, StandInLeaderboard::kAddScorePath};
  return paths;
}

// The scores submitted, in the order sent.
std::vector<long> BackendFaultsScores(const std::vector<StandInBackend::Received>& requests) {
  std::vector<long> scores;
  for (const auto& request : requests)
    if (request.path == StandInLeaderboard::kAddScorePath)
      for (const auto& [item, value] : request.form)
        if (item == "score") scores.push_back(std::stol(value));
  return scores;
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

struct BackendFaultsPlayed {
  yolkrise::AutoplayReport report;
  long frames = 0;
  bool timeTaken = false;  // the server's time was known at some frame
};

// One level of the real game by autoplay over the data folder, against the backend as it is
// set up now. Cloud messaging hands over a device token, the player's game ends with a score,
// and the player leaves the game for a moment and comes back, all in the middle of the level.
BackendFaultsPlayed BackendFaultsPlayLevel(const fs::path& data, bool held) {
  yolkrise::app::LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.levels = 1;
  options.seed = 3;
  options.dataDir = data;
  yolkrise::app::AutoplayHooks hooks;
  BackendFaultsPlayed played;
  hooks.afterFrame = [&](engine::World& world) {
    const long frame = ++played.frames;
    if (frame == 60) yolkrise::LanternhubDeviceToken::Set("backend-faults-token");
    if (frame == 120) yolkrise::LeaderboardService::AddScoreToLeaderboard(57);
    if (frame == 240) {
      world.SendApplicationPause(true);
      world.SendApplicationPause(false);
    }
    played.timeTaken = played.timeTaken || yolkrise::TimeUtility::IsServerTimeAvailable();
    // Every answer that comes is heard in the next frame, so the counts the tests check are
    // the rules' own; a held reply never comes while the level is played.
    auto* web = world.GetSystem<engine::WebRequestSystem>();
    if (web && !held) web->WaitForTransfers();
  };
  played.report = yolkrise::app::RunAutoplay(options, hooks).report;
  return played;
}

void BackendFaultsExpectWon(const BackendFaultsPlayed& played) {
  ASSERT_EQ(played.report.levels.size(), 1u) << yolkrise::FormatSummary(played.report);
  EXPECT_EQ(played.report.levels[0].outcome, yolkrise::AutoplayOutcome::Won)
      << yolkrise::FormatLevelLine(played.report.levels[0]);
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

  const BackendFaultsPlayed played = BackendFaultsPlayLevel(data.Path(), fault.reply && fault.reply->hold);
  const long frames = played.frames;
  BackendFaultsExpectWon(played);
  EXPECT_FALSE(played.timeTaken) << "a failed reply was taken for the server's time";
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
      paths.insert(paths.end(), BackendFaultsAskedPerMove().begin(), BackendFaultsAskedPerMove().end());
      for (const std::string& path : paths) EXPECT_TRUE(backend->WaitForRequests(path, 1, std::chrono::seconds(4))) << path;
    }
    const auto requests = backend->Requests();
    for (const std::string& path : BackendFaultsAskedOnce()) EXPECT_EQ(BackendFaultsCount(requests, path), 1u) << path;
    // The token is registered at the return to the game, once; the flights' failures bring no
    // configuration update that would register it again.
    EXPECT_EQ(BackendFaultsCount(requests, StandInBackend::kDeviceTokenPath), 1u);
    // The player's score is sent once, not again after its failure (the game's own deaths
    // submit their scores too).
    const std::vector<long> scores = BackendFaultsScores(requests);
    EXPECT_EQ(std::count(scores.begin(), scores.end(), 57L), 1) << scores.size() << " scores";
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
  std::optional<StandInLeaderboard> laterLeaderboard;
  if (!backend) {
    backend = std::make_unique<StandInBackend>();
    laterLeaderboard.emplace(*backend);
    backend->Start();
    backend->WriteSettings(data.Path());
  }
  backend->FailEveryRequest(std::nullopt);
  backend->Release();
  vantrel::BackendSettings::Reset();  // a new start reads its deployment settings again
  const std::size_t before = backend->Requests().size();
  const std::size_t registrations = backend->RequestCount(StandInBackend::kDeviceTokenPath);
  {
    yolkrise::testing::GameSession game({}, data.Path());
    const auto sent = [&] {
      const std::set<std::string> now = BackendFaultsQueued(data.Path());
      return yolkrise::TimeUtility::IsServerTimeAvailable() &&
             backend->RequestCount(StandInBackend::kDeviceTokenPath) > registrations &&
             std::none_of(queued.begin(), queued.end(), [&](const std::string& file) { return now.count(file) > 0; });
    };
    EXPECT_TRUE(game.StepUntilTransfersAnswer(sent, 1200));
    // The same score again: sent now unless the failed reply was taken for an acceptance.
    yolkrise::LeaderboardService::AddScoreToLeaderboard(57);
    game.World().GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
    game.Step();
    EXPECT_TRUE(yolkrise::TimeUtility::IsServerTimeAvailable());
  }
  const auto all = backend->Requests();
  const std::vector<StandInBackend::Received> later(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  // The launch registers the kept token again, and it is taken this time.
  const auto registered = std::find_if(later.begin(), later.end(), [](const auto& r) {
    return r.path == StandInBackend::kDeviceTokenPath && r.hashAccepted && !r.faulted;
  });
  ASSERT_NE(registered, later.end()) << "the device token is not registered again";
  EXPECT_NE(registered->body.find("backend-faults-token"), std::string::npos) << registered->body;
  const std::vector<long> resent = BackendFaultsScores(later);
  EXPECT_EQ(std::count(resent.begin(), resent.end(), 57L), fault.uploadSucceeds ? 0 : 1) << resent.size() << " scores";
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

// The promotion files of one promotion the game always prepares, on the stand-in.
constexpr const char* kBackendFaultsVideo = "faults.mp4";
constexpr const char* kBackendFaultsImage = "faults.jpg";

std::string BackendFaultsPromotionLines(const StandInBackend& backend, const std::string& global = "enableWinScreen=1") {
  const auto link = [&](const char* name) { return StandInBackend::EncodeForRecord(backend.AssetUrl(name)); };
  return std::string("dataType=games;;;dataValue=appName=com.other.faults;title=Faults;priority=1;frequency=1;type=2;"
                     "device=googleplay;tagline=TAG;videoUrl=") +
         link(kBackendFaultsVideo) + ";imageUrl=" + link(kBackendFaultsImage) +
         ";clickUrl=" + StandInBackend::EncodeForRecord("market://details?id=com.other.faults") +
         ";verifySchema=com.other.faults;;;end\ndataType=globalconfig;;;dataValue=" + global + ";;;end\n";
}

// The promotion files by name, and apart from them the partial files of transfers under way.
struct BackendFaultsCache {
  std::map<std::string, std::string> files;
  std::set<std::string> partial;
};

BackendFaultsCache BackendFaultsPromotionFiles(const fs::path& data) {
  BackendFaultsCache cache;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(data / "Cache", ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".part") cache.partial.insert(name);
    else cache.files[name] = engine::ReadWholeFile(entry.path()).value_or("");
  }
  return cache;
}

// The backend answers, but every promotion file meets the fault: the level is
// played, each file is asked again only when the promotion is prepared again, nothing takes
// the place of a file that did not come whole (no partial file either), and the next start
// with a working backend fetches both.
TEST_P(BackendFaults, APromotionFileThatDoesNotComeLeavesNothingInItsPlaceAndIsFetchedAtTheNextStart) {
  const BackendFault& fault = BackendFaultCases().at(GetParam());
  SCOPED_TRACE(fault.name);
  const yolkrise::testing::TempDir data;
  auto backend = std::make_unique<StandInBackend>();
  StandInLeaderboard leaderboard(*backend);
  backend->SetAsset(kBackendFaultsVideo, 200, "the whole video");
  backend->SetAsset(kBackendFaultsImage, 200, "the whole picture");
  backend->Start();
  std::string lines = BackendFaultsPromotionLines(*backend);
  if (fault.down) {
    // The flights name the files at an address where nothing listens once this one is gone.
    StandInBackend gone;
    gone.Start();
    lines = BackendFaultsPromotionLines(gone);
  } else {
    backend->FailEveryRequest(fault.reply, backend->RoutePaths());
  }
  backend->SetCrossPromoReply(lines, "faults-1");
  backend->WriteSettings(data.Path());
  const bool held = !fault.down && fault.reply->hold;

  BackendFaultsExpectWon(BackendFaultsPlayLevel(data.Path(), held));
  if (!fault.down) {
    const std::size_t preparations = backend->RequestCount(StandInBackend::kCrossPromoPath);
    const std::size_t videoAsks = backend->AssetRequestCount(kBackendFaultsVideo);
    EXPECT_GE(videoAsks, 1u) << "the promotion is prepared";
    EXPECT_LE(videoAsks, preparations) << "a failed file is asked again only when the promotion is prepared again";
    // One file after the other: a held one keeps the next from starting.
    EXPECT_LE(backend->AssetRequestCount(kBackendFaultsImage), held ? 0u : preparations);
  }
  const auto left = BackendFaultsPromotionFiles(data.Path());
  if (fault.uploadSucceeds) {
    EXPECT_EQ(left.files.size(), 2u);  // a 200 is a file, whatever it holds
  } else {
    EXPECT_TRUE(left.files.empty()) << left.files.size() << " files, the first " << left.files.begin()->first;
  }
  // Only a transfer still on its way when the game quit has a partial file.
  EXPECT_LE(left.partial.size(), held ? 1u : 0u);

  // The held transfer of the game that quit stays held until the stand-in goes (nothing else
  // is held); the next start's own transfer of the same file takes its place.
  backend->FailEveryRequest(std::nullopt);
  if (fault.down) backend->SetCrossPromoReply(BackendFaultsPromotionLines(*backend), "faults-2");
  // A new start reads its deployment settings again and has no download under way.
  vantrel::BackendSettings::Reset();
  vantrel::cross_promo::CrossPromoDownloadManager::Reset();
  {
    yolkrise::testing::GameSession game({}, data.Path());
    EXPECT_TRUE(game.StepUntilTransfersAnswer([&] { return BackendFaultsPromotionFiles(data.Path()).files.size() == 2; }, 600));
  }
  const auto fetched = BackendFaultsPromotionFiles(data.Path());
  ASSERT_EQ(fetched.files.size(), 2u);
  EXPECT_TRUE(fetched.partial.empty()) << *fetched.partial.begin();
  for (const auto& [name, body] : fetched.files) {
    if (!fault.uploadSucceeds) {
      EXPECT_TRUE(body == "the whole video" || body == "the whole picture") << name << ": " << body;
    }
  }
}

// The player has the promoted game now.
class BackendFaultsPromotedGameInstalled final : public vantrel::cross_promo::AppInstallCheckerBase {
 public:
  bool IsAppInstalled(const std::string& packageName) override { return packageName == "com.other.faults"; }
};

// A promotion file still on its way when the game quits leaves its partial file behind (its
// transfer is not stopped). The next start removes it before it fetches anything, though the
// promotion is no longer shown and its file no longer fetched (the player installed the promoted
// game meanwhile), and keeps the file that came whole.
TEST(BackendFaultsPartialFiles, AFileCutShortByTheGamesEndLeavesNoPartialFileAfterTheNextStartAndTheWholeOnesStay) {
  const yolkrise::testing::TempDir data;
  StandInBackend backend;
  StandInLeaderboard leaderboard(backend);
  backend.SetAsset(kBackendFaultsVideo, 200, "the whole video");
  backend.SetAsset(kBackendFaultsImage, 200, "the whole picture");
  // The video comes whole; the picture after it is held until the stand-in goes.
  backend.Script(StandInBackend::kAssetsRoute + std::string(kBackendFaultsImage), StandInBackend::Scripted{200, "", true, false});
  backend.Start();
  backend.SetCrossPromoReply(BackendFaultsPromotionLines(backend, "enableWinScreen=1;hideAlreadyInstalled=1"), "partial-1");
  backend.WriteSettings(data.Path());
  const auto partialOnItsWay = [&] {
    const BackendFaultsCache cache = BackendFaultsPromotionFiles(data.Path());
    return cache.files.size() == 1 && cache.partial.size() == 1;
  };
  {
    yolkrise::testing::GameSession game({}, data.Path());
    auto* web = game.World().GetSystem<engine::WebRequestSystem>();
    // Every other transfer is heard before each frame; the held one stays on its way.
    for (int frame = 0; frame < 1200 && !partialOnItsWay(); ++frame) {
      web->WaitForTransfers(1);
      game.Step();
    }
    ASSERT_TRUE(partialOnItsWay()) << BackendFaultsPromotionFiles(data.Path()).files.size() << " files";
  }
  const BackendFaultsCache quit = BackendFaultsPromotionFiles(data.Path());
  ASSERT_EQ(quit.files.size(), 1u);
  const std::string video = quit.files.begin()->first;
  EXPECT_EQ(quit.files.begin()->second, "the whole video");
  ASSERT_EQ(quit.partial.size(), 1u) << "the game's end stopped the transfer";

  // The statics of a new process: the deployment settings read again, no download under way,
  // and no promotion service of the game that quit to hear the new game's promotions.
  vantrel::BackendSettings::Reset();
  vantrel::cross_promo::CrossPromoDownloadManager::Reset();
  vantrel::cross_promo::CrossPromoService::Reset();
  vantrel::cross_promo::AppInstallChecker::Install(std::make_unique<BackendFaultsPromotedGameInstalled>());
  const std::size_t promotionsAsked = backend.RequestCount(StandInBackend::kCrossPromoPath);
  {
    yolkrise::testing::GameSession game({}, data.Path());
    EXPECT_TRUE(game.StepUntilTransfersAnswer([&] { return backend.RequestCount(StandInBackend::kCrossPromoPath) > promotionsAsked; }, 600));
    game.StepUntilTransfersAnswer([] { return false; }, 30);
      const BackendFaultsCache started = BackendFaultsPromotionFiles(data.Path());
    EXPECT_TRUE(started.partial.empty()) << *started.partial.begin();
    ASSERT_EQ(started.files.size(), 1u);
    EXPECT_EQ(started.files.begin()->first, video);
    EXPECT_EQ(started.files.begin()->second, "the whole video");
    EXPECT_EQ(backend.AssetRequestCount(kBackendFaultsImage), 1u) << "the hidden promotion's picture was fetched again";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFault, BackendFaults, ::testing::Range<std::size_t>(0, BackendFaultCases().size()),
                         [](const auto& info) { return std::string(BackendFaultCases().at(info.param).name); });

}  // namespace
