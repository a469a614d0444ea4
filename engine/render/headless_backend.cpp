/*
 * Pairs an in-memory surface with a software renderer that draws into it. Create and Resize both
 * build the surface first, then its renderer, and give up with a logged error if either fails. The
 * backend owns the surface and frees it only after Release.
 */
#include "engine/render/headless_backend.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

SDL_Surface* HeadlessBackend::MakeSurface(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error(fmt::format("Headless frame of {} x {} pixels refused", width, height));
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) Log::Error(fmt::format("Headless frame could not be made: {}", SDL_GetError()));
  return surface;
}

SDL_Renderer* HeadlessBackend::MakeRenderer(SDL_Surface* surface) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) Log::Error(fmt::format("Headless renderer could not be made: {}", SDL_GetError()));
  return renderer;
}

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(int width, int height) {
  SDL_Surface* surface = MakeSurface(width, height);
  if (!surface) return nullptr;
  std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend(surface));
  // Returning here destroys the backend, whose destructor frees the surface, so a failed renderer
  // leaks nothing.
  if (!backend->Renderer()) return nullptr;
  return backend;
}

HeadlessBackend::HeadlessBackend(SDL_Surface* surface) : m_surface(surface) {
  if (SDL_Renderer* renderer = MakeRenderer(surface)) Attach(renderer);
}

// Both new parts are made before the old ones are touched, so a failure leaves the current frame
// usable.
bool HeadlessBackend::Resize(int width, int height) {
  SDL_Surface* surface = MakeSurface(width, height);
  if (!surface) return false;
  SDL_Renderer* renderer = MakeRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return false;
  }
  // Release comes before the free because the old renderer draws into the old surface.
  Release();
  SDL_FreeSurface(m_surface);
  m_surface = surface;
  Attach(renderer);
  return true;
}

HeadlessBackend::~HeadlessBackend() {
  Release();
  SDL_FreeSurface(m_surface);
}

}  // namespace engine
