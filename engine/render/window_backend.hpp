#pragma once

#include <memory>
#include <string>

#include "engine/platform/video_session.hpp"
#include "engine/render/render_backend.hpp"

struct SDL_Window;

namespace engine {

/// A resizable desktop window with an accelerated renderer (synchronised to the display),
/// or SDL's software renderer where no accelerated one is available. The window's events
/// (closing it included) arrive through the `EventPump`.
class WindowBackend final : public RenderBackend {
 public:
  /// Null (logged) when there is no display or the window cannot be made.
  static std::unique_ptr<WindowBackend> Create(const std::string& title, int width, int height);
  ~WindowBackend() override;

  bool IsHeadless() const override { return false; }
  SDL_Window* Window() const { return m_window; }

 private:
  WindowBackend() = default;

  VideoSession m_video{VideoSession::Driver::Display};
  SDL_Window* m_window = nullptr;
};

}  // namespace engine
