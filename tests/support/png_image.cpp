/*
 * Turns image files into surfaces of one fixed pixel layout so that tests can compare colours, and
 * makes the bytes of one-colour image files for tests to feed in. Every loaded picture is
 * converted to four bytes a pixel in the order red, green, blue, alpha, which the pixel reads rely
 * on. An image without a surface measures 0 by 0.
 */
#include "tests/support/png_image.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

// Copies of an image share one surface, which SDL frees when the last of them goes.
PngImage::PngImage(SDL_Surface* surface) : m_surface(surface, SDL_FreeSurface) {}

std::optional<PngImage> PngImage::Load(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (!loaded) return std::nullopt;
  PngImage image = FromSurface(loaded);
  // The conversion made a surface of its own, so the loaded one is released here.
  SDL_FreeSurface(loaded);
  return image;
}

PngImage PngImage::FromSurface(SDL_Surface* surface) {
  return PngImage(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

int PngImage::Width() const { return m_surface ? m_surface->w : 0; }
int PngImage::Height() const { return m_surface ? m_surface->h : 0; }

Rgba PngImage::At(int x, int y) const {
  // A point outside the picture reads as all zeros, so callers may probe past the edges.
  if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {};
  // Rows lie `pitch` bytes apart, which can be more than the width times four. With a pitch of 16,
  // pixel (2, 1) starts at byte 1 * 16 + 2 * 4 = 24.
  const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + static_cast<std::ptrdiff_t>(y) * m_surface->pitch;
  const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool PngImage::Near(int x, int y, Rgba colour, int tolerance) const {
  const Rgba p = At(x, y);
  // The channels widen to int before the subtraction, so 5 - 10 gives -5 and does not wrap. With a
  // tolerance of 8, a channel of 100 accepts 92 to 108.
  return std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
         std::abs(p.b - colour.b) <= tolerance;
}

int PngImage::CountNear(Rgba colour, int tolerance) const {
  int count = 0;
  for (int y = 0; y < Height(); ++y)
    for (int x = 0; x < Width(); ++x)
      if (Near(x, y, colour, tolerance)) ++count;
  return count;
}

namespace {
std::string SolidImageBytes(int width, int height, Rgba colour, bool jpeg) {
  TempDir dir;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
  const std::string path = (dir.Path() / (jpeg ? "solid.jpg" : "solid.png")).string();
  if (jpeg)
    IMG_SaveJPG(s, path.c_str(), 90);
  else
    IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  // Binary mode keeps the bytes as they were written, without newline translation.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
}  // namespace

std::string SolidPngBytes(int width, int height, Rgba colour) { return SolidImageBytes(width, height, colour, false); }

std::string SolidJpegBytes(int width, int height, Rgba colour) { return SolidImageBytes(width, height, colour, true); }

}  // namespace yolkrise::testing
