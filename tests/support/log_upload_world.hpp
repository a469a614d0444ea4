#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

// What the queued log upload tests stand on: a fresh data folder, the stand-in backend named
// by its deployment settings, the device "device-1" of version 1.4.2 (57), the wall clock
// pinned, and a world whose web requests answer when it is stepped.
class LogUploadWorld {
 public:
  explicit LogUploadWorld(std::chrono::system_clock::time_point now);
  ~LogUploadWorld();
  LogUploadWorld(const LogUploadWorld&) = delete;
  LogUploadWorld& operator=(const LogUploadWorld&) = delete;

  // Lets every request sent come back, one frame at a time; `beforeEachFrame` runs first
  // in every frame.
  void Settle(const std::function<void()>& beforeEachFrame = nullptr, int frames = 20);
  // The values of one item in every form posted to `path`, each form checked for its hash.
  std::vector<std::string> Sent(const std::string& path, const std::string& item) const;

  TempDir dir;
  StandInBackend backend;
  engine::World world;
  engine::WebRequestSystem* web = nullptr;
};

}  // namespace yolkrise::testing
