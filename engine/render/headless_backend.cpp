#include "engine/render/headless_backend.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error(fmt::format("Headless frame of {} x {} pixels refused", width, height));
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(fmt::format("Headless frame could not be made: {}", SDL_GetError()));
    return nullptr;
  }
  std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend(surface));
  if (!backend->Renderer()) return nullptr;
  return backend;
}

HeadlessBackend::HeadlessBackend(SDL_Surface* surface) : m_surface(surface) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(fmt::format("Headless renderer could not be made: {}", SDL_GetError()));
    return;
  }
  Attach(renderer);
}

HeadlessBackend::~HeadlessBackend() {
  Release();
  SDL_FreeSurface(m_surface);
}

}  // namespace engine
