/*
 * Fixes the process-wide identity, clock and data path, starts a backend, and then lets a test
 * drive uploads frame by frame. A test queues its work, calls Settle so that replies come in, and
 * reads from Sent what the backend received.
 */
#include "tests/support/log_upload_world.hpp"

#include <gtest/gtest.h>

#include "core/facades/app_info.hpp"
#include "engine/platform/paths.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/online/backend/backend_settings.hpp"

namespace yolkrise::testing {

LogUploadWorld::LogUploadWorld(std::chrono::system_clock::time_point now) {
  engine::Paths::SetPersistentDataPath(dir.Path());
  web = &world.AddSystem<engine::WebRequestSystem>();
  vantrel::AppInfo::SetAppName("com.vantrel.yolkriseandroid");
  vantrel::AppInfo::SetUdid("device-1");
  vantrel::AppInfo::SetVersion("1.4.2");
  vantrel::AppInfo::SetVersionCode(57);
  engine::WallClock::SetOverride(now);
  backend.Start();
  backend.WriteSettings(dir.Path());
  // Follows the writing of the settings file, so that settings held from earlier do not stand in
  // for it.
  vantrel::BackendSettings::Reset();
}

LogUploadWorld::~LogUploadWorld() {
  backend.Release();
  engine::WallClock::SetOverride(std::nullopt);
  vantrel::BackendSettings::Reset();
}

void LogUploadWorld::Settle(const std::function<void()>& beforeEachFrame, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (beforeEachFrame) beforeEachFrame();
    // Waits in real time before the step, so that the number of frames needed does not depend on
    // how fast a transfer runs.
    web->WaitForTransfers();
    world.Step(1.0 / 60);
  }
}

std::vector<std::string> LogUploadWorld::Sent(const std::string& path, const std::string& item) const {
  std::vector<std::string> values;
  for (const auto& request : backend.Requests()) {
    if (request.path != path) continue;
    // A refused hash fails the test but does not stop the loop, so the values are still returned.
    EXPECT_TRUE(request.hashAccepted) << path;
    for (const auto& [name, value] : request.form)
      if (name == item) values.push_back(value);
  }
  return values;
}

}  // namespace yolkrise::testing
