/*
 * Looks after the share picture's file: gives its path, writes it, deletes it and waits for it to
 * appear. Failed writes and deletions are logged, but a wait that runs out ends just like one that
 * found the file.
 */
#include "services/online/share/screenshot_file_manager.hpp"

#include <fmt/format.h>

#include <system_error>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"

namespace yolkrise::share {

std::filesystem::path ScreenshotFileManager::ScreenshotFilePath() {
  return engine::Paths::PersistentDataPath() / kFileName;
}

bool ScreenshotFileManager::SaveScreenshot(const std::filesystem::path& path, std::string_view bytes) {
  // Refused before the disk is touched, so an earlier picture stays as it was.
  if (bytes.empty()) {
    engine::Log::Error(fmt::format("Share picture \"{}\" not written: the picture is empty", path.string()));
    return false;
  }
  std::error_code error;
  // The result is not examined here: if the folder is still missing, the write below fails and
  // reports it.
  std::filesystem::create_directories(path.parent_path(), error);
  if (const engine::FileResult written = engine::WriteFileAtomically(path, bytes); !written) {
    engine::Log::Error(fmt::format("Share picture \"{}\" not written: {}", path.string(), written.error));
    return false;
  }
  return true;
}

void ScreenshotFileManager::DeleteScreenshotIfExists(const std::filesystem::path& path) {
  std::error_code error;
  // `remove` also returns false when there was no file; the error code tells that normal case from
  // a real failure.
  if (std::filesystem::remove(path, error) || !error) return;
  engine::Log::Warning(fmt::format("Old share picture \"{}\" not deleted: {}", path.string(), error.message()));
}

engine::Routine ScreenshotFileManager::WaitForFile(std::filesystem::path path) {
  for (int waits = 0;; ++waits) {
    std::error_code error;
    // Only existence is tested, so a picture left from an earlier share ends the wait at once.
    if (std::filesystem::exists(path, error)) co_return;
    // With a limit of 120 the file is looked for up to 121 times, with 120 waits in between.
    if (waits >= kMaxWaits) co_return;
    co_await engine::WaitForEndOfFrame{};
  }
}

void ScreenshotFileManager::WaitForFinishSaving(const std::filesystem::path& path, std::function<void()> done) {
  // Path and callback are parameters, not captures: the routine's frame keeps its own parameters,
  // whereas captures would go with the temporary lambda.
  StartRoutine([](std::filesystem::path file, std::function<void()> callback) -> engine::Routine {
    co_await WaitForFile(std::move(file));
    if (callback) callback();
  }(path, std::move(done)));
}

}  // namespace yolkrise::share
