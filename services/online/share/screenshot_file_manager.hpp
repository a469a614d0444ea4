#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise::share {

/// The one share picture on disk: "yolkrise_screenshot.png" in the data folder, replaced by
/// every share.
class ScreenshotFileManager : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ScreenshotFileManager")
 public:
  static constexpr std::string_view kFileName = "yolkrise_screenshot.png";
  /// End-of-frame waits for the file before the share goes on regardless.
  static constexpr int kMaxWaits = 120;

  static std::filesystem::path ScreenshotFilePath();
  /// Replaces the file with the bytes, whole or not at all (a half-written picture is never
  /// shared); false, logged, when it could not be written.
  static bool SaveScreenshot(const std::filesystem::path& path, std::string_view bytes);
  static void DeleteScreenshotIfExists(const std::filesystem::path& path);
  /// Calls back once the file exists, or after `kMaxWaits` end-of-frame waits in any case.
  void WaitForFinishSaving(const std::filesystem::path& path, std::function<void()> done);
  /// The wait as a routine of the caller's.
  static engine::Routine WaitForFile(std::filesystem::path path);

  template <class V>
  friend void Fields(V&, ScreenshotFileManager&) {}
};

}  // namespace yolkrise::share
