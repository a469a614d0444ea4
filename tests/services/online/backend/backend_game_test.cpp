// The whole game against the stand-in backend: with deployment settings naming it, the
// start-up's server-time and credits requests arrive signed and carrying the game's
// identity, and the game takes the stand-in's clock as server time; without them the game
// runs as before and says once that no backend host is set.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/facades/app_info.hpp"
#include "core/facades/time_utility.hpp"
#include "engine/net/web_request_system.hpp"
#include "services/online/backend/server_time_feature.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::testing::GameSession;
using yolkrise::testing::StandInBackend;

std::string FormValue(const StandInBackend::Form& form, const std::string& name) {
  for (const auto& [key, value] : form)
    if (key == name) return value;
  return "<missing>";
}

TEST(BackendGame, TheStartUpsRequestsAreSignedCarryTheIdentityAndSetTheServerTime) {
  StandInBackend backend;
  backend.SetTime(1798761600);  // 2027-01-01 00:00:00 UTC
  backend.Start();
  yolkrise::testing::TempDir data;
  backend.WriteSettings(data.Path());
  GameSession game({}, data.Path());
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  auto* web = game.World().GetSystem<engine::WebRequestSystem>();
  const auto bothAsked = [&] {
    return backend.RequestCount(StandInBackend::kServerTimePath) >= 1 && backend.RequestCount(StandInBackend::kCreditsPath) >= 1;
  };
  ASSERT_TRUE(game.StepUntilTransfersAnswer(bothAsked, 300));
  web->WaitForTransfers();
  game.StepSeconds(0.5);

  for (const auto& request : backend.Requests()) {
    SCOPED_TRACE(request.path);
    EXPECT_TRUE(request.hashAccepted);
    // The app-update configuration is asked for under its own platform name.
    const bool appUpdate = request.path == StandInBackend::kAppUpdateFlightsPath;
    EXPECT_EQ(FormValue(request.form, "appName"), appUpdate ? "platform.vrAppUpdates" : "com.vantrel.yolkriseandroid");
    if (!appUpdate) {
      EXPECT_EQ(FormValue(request.form, "appName"), vantrel::AppInfo::AppName());
    }
    EXPECT_EQ(FormValue(request.form, "publicKey"), "stand-in-public");
  }
  const auto requests = backend.Requests();
  // Each endpoint names the device in its own item; the location request names only the app.
  const std::map<std::string, std::string> identityItemByPath = {
      {StandInBackend::kServerTimePath, "udid"},
      {StandInBackend::kFlightsPath, "udid"},
      {StandInBackend::kAppUpdateFlightsPath, "udid"},
      {StandInBackend::kCreditsPath, "uid"},
  };
  for (const auto& request : requests) {
    const auto item = identityItemByPath.find(request.path);
    if (item == identityItemByPath.end()) continue;
    EXPECT_EQ(FormValue(request.form, item->second), vantrel::AppInfo::Udid()) << request.path;
  }
  EXPECT_FALSE(vantrel::AppInfo::Udid().empty());
  EXPECT_TRUE(yolkrise::TimeUtility::IsServerTimeAvailable());
  EXPECT_GE(vantrel::server_time::ServerTimeFeature::CurrentTime(), 1798761600);
  EXPECT_TRUE(game.log.Contains("Server time: 2027-01-01 00:00:00 UTC (1798761600)"));
  EXPECT_EQ(backend.RequestCount(StandInBackend::kServerTimePath), 1u) << "known at the first answer";
}

TEST(BackendGame, WithoutDeploymentSettingsTheGameRunsAndSaysSoOnce) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  game.StepSeconds(25.0);  // the server time's retries come and fail at once
  EXPECT_EQ(game.log.Count("no backend host is set"), 1);
  EXPECT_EQ(game.log.CountAtLeast(engine::LogLevel::Warning), 0);
  EXPECT_FALSE(yolkrise::TimeUtility::IsServerTimeAvailable());
  EXPECT_EQ(vantrel::server_time::ServerTimeFeature::FetchedTime(), 0);
}

}  // namespace
