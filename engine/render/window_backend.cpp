/*
 * Opens an SDL window and hands its renderer to the base class, falling back from accelerated to
 * software drawing. Each failure in Create returns null, and the partly built backend is then
 * cleaned up by its own destructor.
 */
#include "engine/render/window_backend.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Create(const std::string& title, int width, int height) {
  std::unique_ptr<WindowBackend> backend(new WindowBackend());
  if (!backend->m_video.Started()) return nullptr;
  backend->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!backend->m_window) {
    Log::Error(fmt::format("Window could not be opened: {}", SDL_GetError()));
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(backend->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    Log::Warning(fmt::format("No accelerated renderer ({}); drawing in software", SDL_GetError()));
    renderer = SDL_CreateRenderer(backend->m_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(fmt::format("Window renderer could not be made: {}", SDL_GetError()));
    return nullptr;
  }
  backend->Attach(renderer);
  return backend;
}

WindowBackend::~WindowBackend() {
  // Release runs while the window still exists; m_video, being a member, is destroyed only after
  // this body. The window is null when Create gave up early.
  Release();
  if (m_window) SDL_DestroyWindow(m_window);
}

}  // namespace engine
