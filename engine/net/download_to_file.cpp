#include "engine/net/download_to_file.hpp"

#include <fmt/format.h>

#include <system_error>

#include "engine/io/file_io.hpp"

namespace engine {

WebRequestSystem::RequestId DownloadToFile(WebRequestSystem& web, std::string url, std::filesystem::path path,
                                           std::function<void(bool downloaded, const std::string& error)> done,
                                           double timeoutSeconds) {
  return web.Send(WebRequest::Get(std::move(url), timeoutSeconds),
                  [path = std::move(path), done = std::move(done)](const WebResponse& response) {
                    std::string error;
                    if (response.IsNetworkError()) {
                      error = response.error;
                    } else if (!response.IsSuccess()) {
                      error = fmt::format("HTTP status {}", response.statusCode);
                    } else {
                      std::error_code made;
                      std::filesystem::create_directories(path.parent_path(), made);
                      if (const FileResult written = WriteFileAtomically(path, response.body, ".part"); !written)
                        error = written.error;
                    }
                    if (done) done(error.empty(), error);
                  });
}

}  // namespace engine
