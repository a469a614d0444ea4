#include "engine/platform/video_session.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

VideoSession::VideoSession(Driver driver) {
  // The dummy driver is forced over the environment only while no display is wanted; a
  // window asks again for whatever the environment names (X11, Wayland ...).
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (driver == Driver::Dummy)
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  m_started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!m_started) Log::Error(fmt::format("SDL video did not start: {}", SDL_GetError()));
}

VideoSession::~VideoSession() {
  if (m_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
