/*
 * Holds image pixels in an SDL surface, either given at once or made on demand. FromSurface and
 * Blank start with a surface, while Generated and Deferred store a callback that the first Surface
 * call runs and discards. Whatever the route, the pixels end up as RGBA32, which SetPixel relies
 * on to address them by byte. The texture owns its surface and frees it on destruction.
 */
#include "engine/render/texture.hpp"

#include <atomic>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

namespace {
// Atomic, so textures made on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextTextureId{1};

SDL_Surface* MakeBlankSurface(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface) SDL_FillRect(surface, nullptr, 0);
  return surface;
}

// Takes ownership of `surface`; the same pixels in RGBA32, or null.
SDL_Surface* InRgba32(SDL_Surface* surface) {
  // Null passes through, so callers can hand over the result of an SDL call without checking it
  // first.
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, int width, int height, std::string name)
    : m_surface(surface), m_width(width), m_height(height), m_name(std::move(name)),
      m_id(g_nextTextureId.fetch_add(1)) {}

// SDL accepts null here, as for a generated texture whose pixels were never asked for.
Texture::~Texture() { SDL_FreeSurface(m_surface); }

std::shared_ptr<const Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  surface = InRgba32(surface);
  if (!surface) return nullptr;
  return std::shared_ptr<const Texture>(new Texture(surface, surface->w, surface->h, std::move(name)));
}

std::shared_ptr<Texture> Texture::Blank(int width, int height, std::string name) {
  if (width < 1 || height < 1) return nullptr;
  SDL_Surface* surface = MakeBlankSurface(width, height);
  if (!surface) return nullptr;
  return std::shared_ptr<Texture>(new Texture(surface, width, height, std::move(name)));
}

std::shared_ptr<const Texture> Texture::Generated(int width, int height, std::string name,
                                                  std::function<void(Texture&)> fill) {
  if (width < 1 || height < 1) return nullptr;
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<Texture> texture(new Texture(nullptr, width, height, std::move(name)));
  texture->m_fill = std::move(fill);
  return texture;
}

std::shared_ptr<const Texture> Texture::Deferred(int width, int height, std::string name,
                                                std::function<SDL_Surface*()> decode) {
  if (width < 1 || height < 1) return nullptr;
  std::shared_ptr<Texture> texture(new Texture(nullptr, width, height, std::move(name)));
  texture->m_decode = std::move(decode);
  return texture;
}

// Each callback gets one attempt. It is cleared before it runs, so after a failure later calls
// return null without trying again.
SDL_Surface* Texture::Surface() const {
  if (m_decode) {
    const std::function<SDL_Surface*()> decode = std::move(m_decode);
    // A moved-from std::function is not guaranteed to be empty, so it is emptied explicitly;
    // otherwise the next call could take this branch again.
    m_decode = nullptr;
    m_surface = InRgba32(decode());
    if (m_surface && (m_surface->w != m_width || m_surface->h != m_height)) {
      // Sprites were cut to the announced size; other pixels would be read out of bounds.
      Log::Error(fmt::format("Texture \"{}\" decoded as {}x{}, not the {}x{} announced: not drawn", m_name,
                             m_surface->w, m_surface->h, m_width, m_height));
      SDL_FreeSurface(m_surface);
      m_surface = nullptr;
    }
    return m_surface;
  }
  if (!m_fill) return m_surface;
  // The surface must exist before the callback runs, because SetPixel writes into it and ignores
  // calls while it is null.
  m_surface = MakeBlankSurface(m_width, m_height);
  const std::function<void(Texture&)> fill = std::move(m_fill);
  m_fill = nullptr;
  // Writing the pixels once, before anyone reads them, is what `Generated` promised.
  if (m_surface) fill(const_cast<Texture&>(*this));
  return m_surface;
}

void Texture::SetPixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // Points outside the image are skipped, so a generator may draw shapes that overhang the edges.
  if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  // Rows are stepped by pitch, which may exceed width * 4 when SDL pads them. Within a row, pixel
  // x = 3 starts at byte 12.
  auto* row = static_cast<std::uint8_t*>(m_surface->pixels) + static_cast<std::ptrdiff_t>(y) * m_surface->pitch;
  std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
  // RGBA32 is the byte order R, G, B, A on every platform.
  p[0] = r;
  p[1] = g;
  p[2] = b;
  p[3] = a;
}

}  // namespace engine
