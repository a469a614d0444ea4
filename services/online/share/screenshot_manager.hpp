#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise::share {

/// Captures the whole screen as a PNG picture (8-bit red, green and blue, no alpha) for a
/// share, over about three frames: the frame is read once it has been drawn, and the picture
/// is handed on two frames later. Headless runs capture their software-drawn frame the same way.
class ScreenshotManager : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ScreenshotManager")
 public:
  /// The PNG bytes, or nothing when the frame could not be read or encoded (logged).
  using Captured = std::function<void(std::optional<std::string> png)>;

  /// Starts the capture; `done` gets the picture. The path is the caller's, who writes it.
  void TakeScreenshot(const std::filesystem::path& path, Captured done);
  /// The capture as a routine of the caller's, leaving the picture in `png`.
  engine::Routine Capture(std::optional<std::string>& png);

  template <class V>
  friend void Fields(V&, ScreenshotManager&) {}
};

}  // namespace yolkrise::share
