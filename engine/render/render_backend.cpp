/*
 * Owns the SDL renderer with its texture uploads and reads finished pixels back out of it. Both
 * PNG paths start from the same read-back surface and encode into a string in memory; one then
 * writes that to disk and the other returns it without alpha. Before a renderer is attached and
 * after release, the sizes are 0, presenting does nothing and reading yields null.
 */
#include "engine/render/render_backend.hpp"

#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// An SDL stream that appends what is written to the text; it frees itself when closed.
SDL_RWops* AppendingRWops(std::string& out) {
  // The stream holds just a pointer to `out`, so the string must outlive it.
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &out;
  stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
  // The requested offset is ignored and the end is reported, since bytes can only be appended.
  // This suits an encoder that writes front to back; one that goes back to patch a header would
  // get its bytes at the end.
  stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes; fewer than `count` would mean an
    // error.
    return count;
  };
  stream->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

void RenderBackend::Attach(SDL_Renderer* renderer) {
  m_renderer = renderer;
  m_uploads = std::make_unique<TextureUploads>(renderer);
  // Makes alpha count for SDL's own fills and lines; textures carry their own blend mode.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void RenderBackend::Release() {
  // The uploads go first, while the renderer their textures belong to still exists. Clearing the
  // pointer afterwards makes a second call harmless.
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
  // The deleter is a plain function pointer, so even an empty result has to name it.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> none(nullptr, SDL_FreeSurface);
  const int w = Width(), h = Height();
  if (!m_renderer || w <= 0 || h <= 0) return none;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return none;
  // SDL reads relative to the viewport, so it is reset to cover the whole output. It is not
  // restored: drawing that follows in this frame must set its own.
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
  // Encoded in memory, then written through the one safe write: whatever is at the path (a
  // device, a pipe) is never opened or replaced unless it is a regular file.
  std::string png;
  // The 1 hands the stream to SDL_image, which closes it; the close hook frees the stream and
  // leaves the string intact.
  if (IMG_SavePNG_RW(surface.get(), AppendingRWops(png), 1) != 0) {
    Log::Error(fmt::format("Screenshot \"{}\" not written: {}", path.string(), IMG_GetError()));
    return false;
  }
  if (const FileResult written = WriteFileAtomically(path, png); !written) {
    Log::Error(fmt::format("Screenshot \"{}\" not written: {}", path.string(), written.error));
    return false;
  }
  return true;
}

std::optional<std::string> RenderBackend::EncodeRgbPng() const {
  auto surface = ReadPixels();
  if (!surface) {
    Log::Error("Capturing the frame failed: the frame could not be read");
    return std::nullopt;
  }
  // The conversion drops the alpha channel without blending, so colours stay as they were read.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgb(
      SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
  if (!rgb) {
    Log::Error(fmt::format("Capturing the frame failed: {}", SDL_GetError()));
    return std::nullopt;
  }
  std::string png;
  // An encoder that reports success but leaves no bytes counts as a failure too, so a returned
  // value is never empty.
  if (IMG_SavePNG_RW(rgb.get(), AppendingRWops(png), 1) != 0 || png.empty()) {
    Log::Error(fmt::format("Capturing the frame failed: {}", IMG_GetError()));
    return std::nullopt;
  }
  return png;
}

}  // namespace engine
