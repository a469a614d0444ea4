#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/net/web_request_system.hpp"

namespace engine {

/// Fetches an address into a file. The body is written to "<path>.part" and renamed over the
/// path only after a 2xx status, so an error page or a cut transfer never stands in for the
/// file, and an older file stays whole until the new one is complete. `done` gets whether the
/// file is there now and, when not, why; it runs on the main thread as the request's completion.
WebRequestSystem::RequestId DownloadToFile(WebRequestSystem& web, std::string url, std::filesystem::path path,
                                           std::function<void(bool downloaded, const std::string& error)> done,
                                           double timeoutSeconds = 60.0);

}  // namespace engine
