/*
 * Captures the screen in one routine, `Capture`, which callers either await themselves or have
 * started on this component with a callback. The callback also runs when there is no picture, and
 * then receives an empty optional.
 */
#include "services/online/share/screenshot_manager.hpp"

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/render_system.hpp"

namespace yolkrise::share {

void ScreenshotManager::TakeScreenshot(const std::filesystem::path& /*path*/, Captured done) {
  StartRoutine([](ScreenshotManager& self, Captured callback) -> engine::Routine {
    std::optional<std::string> png;
    co_await self.Capture(png);
    if (callback) callback(std::move(png));
  }(*this, std::move(done)));
}

engine::Routine ScreenshotManager::Capture(std::optional<std::string>& png) {
  // Clears what an earlier capture may have left, so a failure cannot pass for a picture.
  png.reset();
  // The frame must have been drawn before it is read.
  co_await engine::WaitForEndOfFrame{};
  engine::RenderSystem* render = GetGameObject().GetWorld().GetSystem<engine::RenderSystem>();
  std::optional<std::string> picture;
  if (render) {
    picture = render->CapturePng();
  } else {
    engine::Log::Error("Screenshot: nothing draws the screen, so there is no picture to capture");
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Written through the caller's reference after the last wait, so the caller's variable must live
  // until the routine ends.
  png = std::move(picture);
}

}  // namespace yolkrise::share
