#include "engine/render/render_backend.hpp"

#include <system_error>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

void RenderBackend::Attach(SDL_Renderer* renderer) {
  m_renderer = renderer;
  m_uploads = std::make_unique<TextureUploads>(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void RenderBackend::Release() {
  m_uploads.reset();
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  m_renderer = nullptr;
}

void RenderBackend::Present() {
  if (m_renderer) SDL_RenderPresent(m_renderer);
}

int RenderBackend::Width() const {
  int w = 0, h = 0;
  if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return w;
}

int RenderBackend::Height() const {
  int w = 0, h = 0;
  if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return h;
}

std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> RenderBackend::ReadPixels() const {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> none(nullptr, SDL_FreeSurface);
  const int w = Width(), h = Height();
  if (!m_renderer || w <= 0 || h <= 0) return none;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return none;
  SDL_RenderSetViewport(m_renderer, nullptr);
  if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    Log::Error(fmt::format("Reading the frame failed: {}", SDL_GetError()));
    return none;
  }
  return surface;
}

bool RenderBackend::SavePng(const std::filesystem::path& path) const {
  auto surface = ReadPixels();
  if (!surface) {
    Log::Error(fmt::format("Screenshot \"{}\" not written: the frame could not be read", path.string()));
    return false;
  }
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  if (IMG_SavePNG(surface.get(), temporary.string().c_str()) != 0) {
    Log::Error(fmt::format("Screenshot \"{}\" not written: {}", path.string(), IMG_GetError()));
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    Log::Error(fmt::format("Screenshot \"{}\" not written: {}", path.string(), error.message()));
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace engine
